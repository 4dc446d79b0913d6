#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/ProfilePopups.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(profile) {
    registry.Screen<CommonTitleMigrationPopPresenter>(LevelState::CommonTitleMigrationPop, "");
    registry.Screen<OtherInquiryPopPresenter>(LevelState::OtherInquiryPop, "お問い合わせ");
    registry.Screen<CommonWebviewPopupPresenter>(LevelState::OtherWebView, "");
    registry.Screen<CommonUserAgreementPresenter>(LevelState::CommonUserAgreementPop, "");
    registry.Screen<OtherPresenter>(LevelState::Other, "その他");
    registry.Screen<OtherSoundPopPresenter>(LevelState::OtherSoundPop, "");
    registry.Screen<OtherBattlePopPresenter>(LevelState::OtherBattlePop, "");
    registry.Screen<OtherNoticcePopPresenter>(LevelState::OtherNoticcePop, "通　知");
    registry.Screen<OtherMigration01PopPresenter>(LevelState::OtherMigration01Pop, "");
}
