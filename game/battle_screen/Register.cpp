#include "game/shell/presenter/FeatureRegistry.h"

#include "game/battle_screen/BattleChatPresenter.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattlePresenter.h"
#include "game/battle_screen/BattleScene.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/BattleSpiritController.h"

TARVIK_REGISTER_FEATURE(battle_screen) {
    registry.Component<BattleChatPresenter>();
    registry.Component<BattleIconController>();
    registry.Component<BattleSlotController>();
    registry.Component<BattleSpiritController>();
    registry.Screen<BattlePresenter>(LevelState::Battle, "");
    registry.Scene("TarvikBattle", &BuildBattleScene);
    registry.Scene("TarvikArena", &BuildBattleScene);
}
