/*
 * Registers the home feature's components and screens with the feature registry. Cells, list
 * panels and controllers go in by type alone, while a screen is also tied to the LevelState it is
 * opened by and marked as main or pop-up.
 */
#include "game/home/HomeBannerCellView.h"
#include "game/home/HomeBannerPresenter.h"
#include "game/home/HomeCharacterController.h"
#include "game/home/HomePresenter.h"
#include "game/home/HomeScreenSamples.h"
#include "game/home/NoticeListCellView.h"
#include "game/home/NoticePresenter.h"
#include "game/home/mission/HomeMissionPresenter.h"
#include "game/home/mission/MissionListCellPresenter.h"
#include "game/home/mission/MissionListPresenter.h"
#include "game/home/present/HomePresentboxFirstTimePresenter.h"
#include "game/home/present/HomePresentboxPresenter.h"
#include "game/home/present/PresentboxListCellView.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

TARVIK_REGISTER_FEATURE(home) {
    registry.Component<HomeBannerCellView>();
    registry.Component<HomeBannerPresenter>();
    registry.Component<HomeCharacterController>();
    registry.Component<NoticeListCellView>();
    registry.Component<PresentboxListCellView>();
    registry.Component<MissionListCellPresenter>();
    registry.Component<MissionListPresenter>();
    registry.Screen<HomePresenter>(LevelState::Home).Main();
    // The one pop-up here, set over Home; NoticePresenter::Open pushes this same LevelState.
    registry.Screen<NoticePresenter>(LevelState::Notice).Popup(LevelState::Home);
    registry.Screen<HomeMissionPresenter>(LevelState::HomeMission).Main();
    registry.Screen<HomePresentboxPresenter>(LevelState::HomePresentbox).Main();
    // The only entry with a sample and a settle value; the sample function comes from
    // HomeScreenSamples.
    registry.Screen<HomePresentboxFirstTimePresenter>(LevelState::HomePresentboxFirstTime)
        .Main()
        .Sample(&HomeScreenSamples::RevealPresentCharacter)
        .Settle(150);  // to the pause that shows the character
}
