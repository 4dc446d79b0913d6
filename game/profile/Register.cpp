#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/ProfilePopups.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(profile) {
    constexpr SynthesizedLayout popup = SynthesizedLayout::Popup();
    registry.Screen<CommonTitleMigrationPopPresenter>(LevelState::CommonTitleMigrationPop, "",
                                                      popup);
    registry.Screen<OtherInquiryPopPresenter>(LevelState::OtherInquiryPop, "お問い合わせ", popup);
    registry.Screen<CommonWebviewPopupPresenter>(LevelState::OtherWebView, "", popup);
    registry.Screen<CommonUserAgreementPresenter>(LevelState::CommonUserAgreementPop, "", popup);
    registry.Screen<OtherPresenter>(LevelState::Other, "その他");
    registry.Screen<OtherSoundPopPresenter>(LevelState::OtherSoundPop, "", popup);
    registry.Screen<OtherBattlePopPresenter>(LevelState::OtherBattlePop, "", popup);
    registry.Screen<OtherNoticcePopPresenter>(LevelState::OtherNoticcePop, "通　知", popup);
    registry.Screen<OtherMigration01PopPresenter>(LevelState::OtherMigration01Pop, "", popup);
}
