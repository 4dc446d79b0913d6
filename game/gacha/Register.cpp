#include "game/gacha/GachaBannerPresenter.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/GachaExtraPresenter.h"
#include "game/gacha/GachaPageContentPresenter.h"
#include "game/gacha/GachaPenController.h"
#include "game/gacha/GachaPresenter.h"
#include "game/gacha/GachaRarePresenter.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/gacha/GachaScreenSamples.h"
#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "game/gacha/result/GachaResultIconPresenter.h"
#include "game/gacha/result/GachaResultTalkPresenter.h"
#include "game/gacha/result/GachaResultTenPresenter.h"
#include "game/gacha/result/GachaStateProcessor.h"
#include "game/gacha/ticket/TicketGacha_CharacterCellPresenter.h"
#include "game/gacha/ticket/TicketGacha_CharacterSelectPresenter.h"
#include "game/gacha/ticket/TicketGacha_GetCharacterConfirmationPopPresenter.h"
#include "game/gacha/ticket/TicketGacha_ItemCellPresenter.h"
#include "game/gacha/ticket/TicketGacha_TicketSelectPresenter.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/GachaResultEntrance.h"

TARVIK_REGISTER_FEATURE(gacha) {
    registry.Screen<GachaPresenter>(LevelState::Gacha)
        .Main()
        .Moment("familiar", &GachaScreenSamples::SelectFamiliarPage);
    registry.Screen<GachaResultTopPresenter>(LevelState::GachaResultTop).Main();
    registry.Screen<GachaResultGetCharacterPhasePresenter>(LevelState::GachaResult)
        .Main()
        .OpenedBy(&GachaScreenSamples::OpenSingleDraw);
    registry.Screen<GachaResultTenPresenter>(LevelState::GachaResult10)
        .Main()
        .OpenedBy(&GachaScreenSamples::OpenTenDraw);
    registry.Screen<GachaResultTalkPresenter>(LevelState::GachaResultTalk).Main();
    registry.Screen<TicketGacha_TicketSelectPresenter>(LevelState::GachaTicketSelect)
        .Popup(LevelState::Gacha);
    registry.Screen<TicketGacha_CharacterSelectPresenter>(LevelState::GachaTicketCharacterSelect)
        .Popup(LevelState::Gacha);
    registry
        .Screen<TicketGacha_GetCharacterConfirmationPopPresenter>(LevelState::GachaTicketConfirmPop)
        .Popup(LevelState::GachaTicketCharacterSelect);
    registry.Component<TicketGacha_ItemCellPresenter>();
    registry.Component<TicketGacha_CharacterCellPresenter>();
    registry.Component<GachaStateProcessor>();
    registry.Component<GachaResultIconPresenter>();
    registry.Component<GachaBannerPresenter>();
    registry.Component<GachaPageContentPresenter>();
    registry.Component<GachaRarePresenter>();
    registry.Component<GachaExtraPresenter>();
    registry.Component<GachaPenController>();
    registry.Component<StepUpGachaPresenter>();
    registry.Component<PickupGachaPresenter>();
    registry.Component<GachaStateProcessorBase>();
    // The tutorial's draw: ten characters, once, not the extra gacha, no exchange.
    registry.OnApply([] {
        GachaResultEntrance::Provide(
            [](const engine::JsonDictPtr& result, GachaResultEntrance::StorageRows before) {
                GachaDraw::PushResult(
                    GachaResultInformation(GachaResultInformation::ParseCharacterIds(result),
                                           std::move(before), false, false, false));
            });
    });
}
