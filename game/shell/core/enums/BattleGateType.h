// The two bases of a battle.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_BATTLE_GATE_TYPE_VALUES(X) \
    X(PlayerBase, 0)                      \
    X(EnemyBase, 1)

namespace Tarvik {

TARVIK_GAME_ENUM(BattleGateType, TARVIK_BATTLE_GATE_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(BattleGateType, TARVIK_BATTLE_GATE_TYPE_VALUES)

}  // namespace Tarvik
