// The condition of a stage's challenge mission.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CHALLENGE_MISSION_TYPE_VALUES(X) \
    X(FirstTimeClear, 1)                        \
    X(TimeLimit, 2)                             \
    X(BaseHealthSave, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(ChallengeMissionType, TARVIK_CHALLENGE_MISSION_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ChallengeMissionType, TARVIK_CHALLENGE_MISSION_TYPE_VALUES)

}  // namespace Tarvik
