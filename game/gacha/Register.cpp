/*
 * Ties the gacha feature to the shell: the registration names its API client, its screens by level
 * state, the popups with the screen each one lies over, and the components used inside them. The
 * screens also name the sample functions that open them or bring them to a certain moment. Last
 * comes a service through which the shell can open a draw result by way of the GachaResultEntrance
 * interface, without knowing the gacha classes.
 */
#include "game/gacha/GachaBannerPresenter.h"
#include "game/gacha/GachaDraw.h"
#include "game/gacha/GachaExtraPresenter.h"
#include "game/gacha/GachaPageContentPresenter.h"
#include "game/gacha/GachaPenController.h"
#include "game/gacha/GachaPresenter.h"
#include "game/gacha/GachaRarePresenter.h"
#include "game/gacha/GachaResultTopPresenter.h"
#include "game/gacha/GachaScreenSamples.h"
#include "game/gacha/api/ExchangeCharacterHttpClient.h"
#include "game/gacha/result/GachaMovieStandIn.h"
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
#include "game/shell/ui/presenter/FeatureServices.h"
#include "game/shell/ui/presenter/GachaResultEntrance.h"

namespace {
// The tutorial's draw: ten characters, once, not the extra gacha, no exchange.
class TutorialDrawResult final : public Tarvik::GachaResultEntrance {
public:
    // Takes the rows by value and moves them on, so the caller's snapshot from before the draw
    // ends up in the result information. The ids are parsed from the reply in the same expression,
    // and GachaDraw::PushResult takes over from there.
    void Open(const engine::JsonDictPtr& result, StorageRows before) override {
        Tarvik::GachaDraw::PushResult(Tarvik::GachaResultInformation(
            Tarvik::GachaResultInformation::ParseCharacterIds(result), std::move(before), false,
            false, false));
    }
};
}  // namespace

TARVIK_REGISTER_FEATURE(gacha) {
    registry.ApiClient<ExchangeCharacterHttpClient>();
    // The familiar moment starts from this screen, because SelectFamiliarPage looks for a
    // GachaPresenter in the forefront level and gives up without one.
    registry.Screen<GachaPresenter>(LevelState::Gacha)
        .Main()
        .AtRest("banner_scroll_rect/viewport/banner_content/gacha_banner_0/gacha_banner_button",
                "the banner of the page the screen opens on")
        .Moment("familiar", &GachaScreenSamples::SelectFamiliarPage);
    registry.Screen<GachaResultTopPresenter>(LevelState::GachaResultTop)
        .Main()
        .OpenedBy(&GachaScreenSamples::OpenPerformance)
        .Settle(0)
        .Moment("silver", &GachaScreenSamples::RevealSilver)
        .Moment("silver_to_gold", &GachaScreenSamples::RevealSilverToGold)
        .Moment("gold_crack", &GachaScreenSamples::RevealGoldCrack)
        .Moment("rainbow", &GachaScreenSamples::RevealRainbow);
    // The opener steps until "GachaResult" shows, so it must stay paired with this state.
    registry.Screen<GachaResultGetCharacterPhasePresenter>(LevelState::GachaResult)
        .Main()
        .OpenedBy(&GachaScreenSamples::OpenSingleDraw);
    // Reached only after the single reveals have played, which is why its opener waits with a far
    // higher limit than the single draw's.
    registry.Screen<GachaResultTenPresenter>(LevelState::GachaResult10)
        .Main()
        .OpenedBy(&GachaScreenSamples::OpenTenDraw);
    // A drawn character's talk, over the final list whose icon opened it; a tap closes it.
    registry.Screen<GachaResultTalkPresenter>(LevelState::GachaResultTalk)
        .Popup(LevelState::GachaResult10);
    // The ticket flow is a chain of popups: ticket and character selection both lie over the
    // lobby, the confirmation over the character selection.
    registry.Screen<TicketGacha_TicketSelectPresenter>(LevelState::GachaTicketSelect)
        .Popup(LevelState::Gacha);
    registry.Screen<TicketGacha_CharacterSelectPresenter>(LevelState::GachaTicketCharacterSelect)
        .Popup(LevelState::Gacha)
        .AtRest(
            "character_scroll/viewport/character_cell_root_transform/character_cell/"
            "character_button",
            "the first choice, selected as the list opens");
    registry
        .Screen<TicketGacha_GetCharacterConfirmationPopPresenter>(LevelState::GachaTicketConfirmPop)
        .Popup(LevelState::GachaTicketCharacterSelect);
    // From here on the types have no level state of their own; they are parts placed on nodes
    // inside the screens above.
    registry.Component<TicketGacha_ItemCellPresenter>();
    registry.Component<TicketGacha_CharacterCellPresenter>();
    registry.Component<GachaStateProcessor>();
    // Needs a VideoPlayer on its own node, as its Update does nothing without one.
    registry.Component<GachaMovieStandIn>();
    registry.Component<GachaResultIconPresenter>();
    registry.Component<GachaBannerPresenter>();
    registry.Component<GachaPageContentPresenter>();
    registry.Component<GachaRarePresenter>();
    registry.Component<GachaExtraPresenter>();
    registry.Component<GachaPenController>();
    registry.Component<StepUpGachaPresenter>();
    registry.Component<PickupGachaPresenter>();
    registry.Component<GachaStateProcessorBase>();
    // The entrance is created when the registration is applied, and it is handed over under its
    // interface type, which is the type callers have to ask for.
    registry.OnApply([] {
        FeatureServices::Provide<GachaResultEntrance>(std::make_shared<TutorialDrawResult>());
    });
}
