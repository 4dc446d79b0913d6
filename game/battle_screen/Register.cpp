#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenSampleSteps.h"

#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePopups.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleScene.h"
#include "game/battle_screen/BattleScreenSamples.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"
#include "game/battle_screen/result/BattleResultElements.h"
#include "game/battle_screen/result/BattleResultPresenter.h"

TARVIK_REGISTER_FEATURE(battle_screen) {
    registry.Component<BattleChatPresenter>();
    registry.Component<BattleIconController>();
    registry.Component<BattleSlotController>();
    registry.Component<BattleSpiritController>();
    registry.Component<BattleResultStrongBoxPresenter>();
    registry.Component<BattleResultChallengeRewardPresenter>();
    registry.Component<ScreenSampleSteps::SampleTasks>();
    registry.Screen<BattlePresenter>(LevelState::Battle)
        .Main()
        .OpenedBy(&BattleScreenSamples::StartBattle)
        .NotOpenedOverHome(
            "stands in the battle scene and plays the battle the server has just started; the "
            "battle screen tests open it from a started battle");
    registry.Screen<BattleResultPresenter>(LevelState::BattleResult)
        .Main()
        .Sample(&BattleScreenSamples::SeedBattleResult);
    registry.Screen<BattlePausePopupPresenter>(LevelState::BattlePausePopup)
        .Popup(LevelState::Battle);
    registry.Screen<BattleRetirePopupPresenter>(LevelState::BattleRetirePopup)
        .Popup(LevelState::Battle);
    registry.Screen<BattleContinuePopupPresenter>(LevelState::BattleContinuePopup)
        .Popup(LevelState::Battle);
    registry.Scene("TarvikBattle", &BuildBattleScene);
    registry.Scene("TarvikArena", &BuildBattleScene);
}
