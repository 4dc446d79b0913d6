#include "game/home/HomeBannerCellView.h"
#include "game/home/HomeBannerPresenter.h"
#include "game/home/HomeCharacterController.h"
#include "game/home/HomePresenter.h"
#include "game/home/NoticeListCellView.h"
#include "game/home/NoticePresenter.h"
#include "game/shell/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(home) {
    registry.Component<HomeBannerCellView>();
    registry.Component<HomeBannerPresenter>();
    registry.Component<HomeCharacterController>();
    registry.Component<NoticeListCellView>();
    registry.Screen<HomePresenter>(LevelState::Home, "ホーム");
    registry.Screen<NoticePresenter>(LevelState::Notice, "お知らせ");
}
