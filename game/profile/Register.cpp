/*
 * Fills the registry of the profile feature: its API clients, its plain components, and its
 * screens tied to the level each opens as. Registration names the types only; the web page service
 * and the terms pop-up's entrance are provided later, in the OnApply callback. A new screen,
 * component or client of this feature has to be added here as well as in its own header.
 */
#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/GallerySamples.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/GetMigrationUserInfoHttpClient.h"
#include "game/profile/api/IssueMigrationPassHttpClient.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/profile/settings/OtherSettingPops.h"
#include "game/profile/settings/VolumeSlider.h"
#include "game/profile/userinfo/PlayerInfoBirthdayPresenter.h"
#include "game/profile/userinfo/PlayerInfoFavouriteListPresenter.h"
#include "game/profile/userinfo/PlayerInfoItemListPresenter.h"
#include "game/profile/userinfo/PlayerInfoNamePresenter.h"
#include "game/profile/userinfo/PlayerInfoPresenter.h"
#include "game/profile/userinfo/PlayerInfoSymbolPresenter.h"
#include "game/profile/userinfo/SymbolCellPresenter.h"
#include "game/profile/userinfo/UserItemCellView.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/FeatureServices.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/WebPageEntrance.h"

namespace {
// The one-button web page pop-up, for the folders that do not own it.
class OkWebPage final : public Tarvik::WebPageEntrance {
public:
    void Open(const std::string& title, const std::string& url,
              const std::string& buttonTitle) override {
        // Forwards to the pop-up's static push, so callers need only the WebPageEntrance interface
        // and never include the pop-up's header.
        Tarvik::CommonWebviewPopupPresenter::PushOkPage(title, url, buttonTitle);
    }
};
}  // namespace

TARVIK_REGISTER_FEATURE(profile) {
    // The clients are given as types, without arguments, so each needs the default constructor
    // that its header keeps beside the one taking real values.
    registry.ApiClient<ExecuteMigrationHttpClient>();
    registry.ApiClient<GetMigrationUserInfoHttpClient>();
    registry.ApiClient<IssueMigrationPassHttpClient>();
    registry.ApiClient<SetProfileSymbolHttpClient>();
    registry.OnApply([] {
        FeatureServices::Provide<WebPageEntrance>(std::make_shared<OkWebPage>());
        // Opened by name rather than by the title's start: agreeing only closes it.
        ScreenEntrance::Provide(
            LevelState::CommonUserAgreementPop, [](Vornex::LevelData& level, std::int64_t) {
                // The presenter is looked up in the loaded level. Where it is not found, an empty
                // task is returned, so the entrance still completes and just leaves the terms
                // unfilled.
                auto* terms = level.FindPresenter<CommonUserAgreementPresenter>();
                return terms ? terms->Initialize({}) : engine::Task();
            });
    });
    // These three are not levels of their own but parts sitting on nodes inside the screens, so
    // they are registered without a LevelState.
    registry.Component<VolumeSlider>();
    registry.Component<SymbolCellPresenter>();
    registry.Component<UserItemCellView>();
    registry.Screen<CommonWebviewPopupPresenter>(LevelState::OtherWebView)
        .Popup(LevelState::Other)
        .Sample(&ProfileGallery::SampleWebPage);
    registry.Screen<CommonUserAgreementPresenter>(LevelState::CommonUserAgreementPop)
        .Popup(LevelState::Title)
        .Entrance(0);
    registry.Screen<OtherPresenter>(LevelState::Other).Main();
    // AtRest pairs a node path with the reason why pressing it changes nothing visible. The reason
    // given here holds while all three stored volumes equal kDefaultVolume, the value the button
    // sets.
    registry.Screen<OtherSoundPopPresenter>(LevelState::OtherSoundPop)
        .Popup(LevelState::Other)
        .AtRest("window/default_button", "the volumes stand at their defaults already");
    registry.Screen<OtherBattlePopPresenter>(LevelState::OtherBattlePop).Popup(LevelState::Other);
    registry.Screen<OtherNoticePopPresenter>(LevelState::OtherNoticcePop).Popup(LevelState::Other);
    registry.Screen<PlayerInfoPresenter>(LevelState::UserInfo).Main();
    registry.Screen<PlayerInfoNamePresenter>(LevelState::UserInfoPlayerName)
        .Popup(LevelState::UserInfo);
    registry.Screen<PlayerInfoBirthdayPresenter>(LevelState::UserInfoBirthDay)
        .Popup(LevelState::UserInfo);
    // The path contains an item id, 60101, so this entry fits only an account whose symbol list
    // has a cell for that item.
    registry.Screen<PlayerInfoSymbolPresenter>(LevelState::UserInfoSymbol)
        .PushedOver(LevelState::UserInfo)
        .AtRest(
            "list_panel/scroll_view/viewport/symbol_cell_parent/"
            "symbol_cell_original_presenter_ItemId_60101/symbol_cell_button",
            "the account's only title, shown selected already");
    registry.Screen<PlayerInfoFavouriteListPresenter>(LevelState::UserInfoFavoiriteList)
        .PushedOver(LevelState::UserInfo);
    // The path must follow the layout's own spelling of the node name, as it is matched by text
    // and not by a symbol the compiler checks.
    registry.Screen<PlayerInfoItemListPresenter>(LevelState::UserInfoItemList)
        .PushedOver(LevelState::UserInfo)
        .AtRest("consume_item_buttom", "the tab the list opens on");
}
