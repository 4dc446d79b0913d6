#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/ProfilePopups.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/shell/presenter/WebPageEntrance.h"

namespace {

void OpenWebPage(const std::string& title, const std::string& url, const std::string& button) {
    auto& manager =
        Vornex::LevelManager::OnViewDidLoad([title, url, button](Vornex::LevelData& level) {
            auto* web = level.FindPresenter<Tarvik::CommonWebviewPopupPresenter>();
            return web ? web->ShowClose(title, url, button) : engine::Task();
        });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, Tarvik::LevelConfigFor(Tarvik::LevelState::OtherWebView), true);
}

}  // namespace

TARVIK_REGISTER_FEATURE(profile) {
    registry.OnApply([] { WebPageEntrance::Provide(&OpenWebPage); });
    registry.Screen<CommonTitleMigrationPopPresenter>(LevelState::CommonTitleMigrationPop)
        .Popup(LevelState::Title);
    registry.Screen<OtherInquiryPopPresenter>(LevelState::OtherInquiryPop).Popup(LevelState::Other);
    registry.Screen<CommonWebviewPopupPresenter>(LevelState::OtherWebView).Popup(LevelState::Other);
    registry.Screen<CommonUserAgreementPresenter>(LevelState::CommonUserAgreementPop)
        .Popup(LevelState::Title);
    registry.Screen<OtherPresenter>(LevelState::Other).Main();
    registry.Screen<OtherSoundPopPresenter>(LevelState::OtherSoundPop).Popup(LevelState::Other);
    registry.Screen<OtherBattlePopPresenter>(LevelState::OtherBattlePop).Popup(LevelState::Other);
    registry.Screen<OtherNoticcePopPresenter>(LevelState::OtherNoticcePop).Popup(LevelState::Other);
    registry.Screen<OtherMigration01PopPresenter>(LevelState::OtherMigration01Pop)
        .Popup(LevelState::Other);
}
