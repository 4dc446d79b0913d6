#include "game/shell/presenter/FeatureRegistry.h"

#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePopups.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleScene.h"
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
    registry.Screen<BattlePresenter>(LevelState::Battle, "");
    registry.Screen<BattleResultPresenter>(LevelState::BattleResult, "");
    registry.Screen<BattlePausePopupPresenter>(LevelState::BattlePausePopup, "");
    registry.Screen<BattleRetirePopupPresenter>(LevelState::BattleRetirePopup, "");
    registry.Screen<BattleContinuePopupPresenter>(LevelState::BattleContinuePopup, "");
    registry.Scene("TarvikBattle", &BuildBattleScene);
    registry.Scene("TarvikArena", &BuildBattleScene);
}
