// How arena points are restored: one point, all of them, or for gems.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_ARENA_POINT_RECOVER_TYPE_VALUES(X) \
    X(One, 1)                                     \
    X(Full, 2)                                    \
    X(Gem, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(ArenaPointRecoverType, TARVIK_ARENA_POINT_RECOVER_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ArenaPointRecoverType, TARVIK_ARENA_POINT_RECOVER_TYPE_VALUES)

}  // namespace Tarvik
