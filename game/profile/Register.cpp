#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/GallerySamples.h"
#include "game/profile/OtherPresenter.h"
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
#include "game/shell/ui/presenter/WebPageEntrance.h"

TARVIK_REGISTER_FEATURE(profile) {
    registry.OnApply([] { WebPageEntrance::Provide(&CommonWebviewPopupPresenter::PushOkPage); });
    registry.Component<VolumeSlider>();
    registry.Component<SymbolCellPresenter>();
    registry.Component<UserItemCellView>();
    registry.Screen<CommonWebviewPopupPresenter>(LevelState::OtherWebView)
        .Popup(LevelState::Other)
        .Sample(&ProfileGallery::SampleWebPage);
    registry.Screen<CommonUserAgreementPresenter>(LevelState::CommonUserAgreementPop)
        .Popup(LevelState::Title);
    registry.Screen<OtherPresenter>(LevelState::Other).Main();
    registry.Screen<OtherSoundPopPresenter>(LevelState::OtherSoundPop).Popup(LevelState::Other);
    registry.Screen<OtherBattlePopPresenter>(LevelState::OtherBattlePop).Popup(LevelState::Other);
    registry.Screen<OtherNoticePopPresenter>(LevelState::OtherNoticcePop).Popup(LevelState::Other);
    registry.Screen<PlayerInfoPresenter>(LevelState::UserInfo).Main();
    registry.Screen<PlayerInfoNamePresenter>(LevelState::UserInfoPlayerName)
        .Popup(LevelState::UserInfo);
    registry.Screen<PlayerInfoBirthdayPresenter>(LevelState::UserInfoBirthDay)
        .Popup(LevelState::UserInfo);
    registry.Screen<PlayerInfoSymbolPresenter>(LevelState::UserInfoSymbol)
        .PushedOver(LevelState::UserInfo);
    registry.Screen<PlayerInfoFavouriteListPresenter>(LevelState::UserInfoFavoiriteList)
        .PushedOver(LevelState::UserInfo);
    registry.Screen<PlayerInfoItemListPresenter>(LevelState::UserInfoItemList)
        .PushedOver(LevelState::UserInfo);
}
