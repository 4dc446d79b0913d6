/*
 * Enters the battle feature in the shared registry: its API clients, the components its layouts
 * use, its screens keyed by LevelState, and its scenes by name. The battle is the main screen, the
 * result is pushed over the quest, and the pause, retire and continue popups belong to the battle.
 * The chained calls after a screen describe how it is reached and which sample states it can be
 * put in.
 */
#include "game/battle_screen/api/ContinueBattleHttpClient.h"
#include "game/battle_screen/api/GetBattleResultHttpClient.h"
#include "game/battle_screen/api/RetireBattleHttpClient.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePopups.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleProductionView.h"
#include "game/battle_screen/BattleScene.h"
#include "game/battle_screen/BattleScreenSamples.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"
#include "game/battle_screen/result/BattleResultElements.h"
#include "game/battle_screen/result/BattleResultPresenter.h"

TARVIK_REGISTER_FEATURE(battle_screen) {
    registry.ApiClient<ContinueBattleHttpClient>();
    registry.ApiClient<GetBattleResultHttpClient>();
    registry.ApiClient<RetireBattleHttpClient>();
    registry.Component<BattleChatPresenter>();
    registry.Component<BattleIconController>();
    registry.Component<BattleSlotController>();
    registry.Component<BattleSpiritController>();
    registry.Component<BattleProductionView>();
    // The result screen clones this component and the challenge row from templates in its layout,
    // one per reward or filled slot.
    registry.Component<BattleResultStrongBoxPresenter>();
    registry.Component<BattleResultChallengeRewardPresenter>();
    registry.Component<ScreenSampleSteps::SampleTasks>();
    // The sample hooks all come from BattleScreenSamples, so a change to a banner's state there
    // also changes the moment named here.
    registry.Screen<BattlePresenter>(LevelState::Battle)
        .Main()
        .OpenedBy(&BattleScreenSamples::StartBattle)
        .Moment("start", &BattleScreenSamples::ShowStartBanner)
        .Moment("win", &BattleScreenSamples::ShowWinBanner)
        .Moment("lose", &BattleScreenSamples::ShowLoseBanner)
        .NotOpenedOverHome(
            "stands in the battle scene and plays the battle the server has just started; the "
            "battle screen tests open it from a started battle");
    // The battle replaces itself with its result over the quest it was started from, where
    // Next and Retry go back to.
    registry.Screen<BattleResultPresenter>(LevelState::BattleResult)
        .PushedOver(LevelState::Quest)
        .Sample(&BattleScreenSamples::SeedBattleResult)
        .Moment("", &BattleScreenSamples::ResultOffersNext);
    // Each popup names LevelState::Battle as the screen it stands over, not the result, so these
    // three belong to a battle still on screen.
    registry.Screen<BattlePausePopupPresenter>(LevelState::BattlePausePopup)
        .Popup(LevelState::Battle);
    registry.Screen<BattleRetirePopupPresenter>(LevelState::BattleRetirePopup)
        .Popup(LevelState::Battle);
    registry.Screen<BattleContinuePopupPresenter>(LevelState::BattleContinuePopup)
        .Popup(LevelState::Battle);
    // Both scene names share one builder: a change in BuildBattleScene reaches the arena as well
    // as the ordinary battle.
    registry.Scene("TarvikBattle", &BuildBattleScene);
    registry.Scene("TarvikArena", &BuildBattleScene);
}
