// The kind of an arena party: the one the player attacks with or the one that defends.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_ARENA_TYPE_VALUES(X) \
    X(Attack, 1)                    \
    X(Defence, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(ArenaType, TARVIK_ARENA_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ArenaType, TARVIK_ARENA_TYPE_VALUES)

}  // namespace Tarvik
