#include "game/profile/CommonUserAgreementPresenter.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/GallerySamples.h"
#include "game/profile/OtherPresenter.h"
#include "game/profile/ProfilePopups.h"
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
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/WebPageEntrance.h"

TARVIK_REGISTER_FEATURE(profile) {
    registry.OnApply([] { WebPageEntrance::Provide(&CommonWebviewPopupPresenter::PushOkPage); });
    registry.Component<VolumeSlider>();
    registry.Component<SymbolCellPresenter>();
    registry.Component<UserItemCellView>();
    registry.Screen<CommonTitleMigrationPopPresenter>(LevelState::CommonTitleMigrationPop, "");
    registry.Screen<OtherInquiryPopPresenter>(LevelState::OtherInquiryPop, "お問い合わせ");
    registry.Screen<CommonWebviewPopupPresenter>(LevelState::OtherWebView, "")
        .Popup(LevelState::Other)
        .Sample(&ProfileGallery::SampleWebPage);
    registry.Screen<CommonUserAgreementPresenter>(LevelState::CommonUserAgreementPop, "");
    registry.Screen<OtherPresenter>(LevelState::Other, "その他");
    registry.Screen<OtherSoundPopPresenter>(LevelState::OtherSoundPop, "").Popup(LevelState::Other);
    registry.Screen<OtherBattlePopPresenter>(LevelState::OtherBattlePop, "")
        .Popup(LevelState::Other);
    registry.Screen<OtherNoticePopPresenter>(LevelState::OtherNoticcePop, "通　知")
        .Popup(LevelState::Other);
    registry.Screen<OtherMigration01PopPresenter>(LevelState::OtherMigration01Pop, "");
    registry.Screen<PlayerInfoPresenter>(LevelState::UserInfo, "陰陽師情報");
    registry.Screen<PlayerInfoNamePresenter>(LevelState::UserInfoPlayerName, "")
        .Popup(LevelState::UserInfo);
    registry.Screen<PlayerInfoBirthdayPresenter>(LevelState::UserInfoBirthDay, "")
        .Popup(LevelState::UserInfo);
    registry.Screen<PlayerInfoSymbolPresenter>(LevelState::UserInfoSymbol, "称　号")
        .PushedOver(LevelState::UserInfo);
    registry
        .Screen<PlayerInfoFavouriteListPresenter>(LevelState::UserInfoFavoiriteList, "お気に入り")
        .PushedOver(LevelState::UserInfo);
    registry.Screen<PlayerInfoItemListPresenter>(LevelState::UserInfoItemList, "アイテム一覧")
        .PushedOver(LevelState::UserInfo);
}
