// The kind of party.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_TEAM_TYPE_VALUES(X) \
    X(Normal, 1)                   \
    X(Arena, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(TeamType, TARVIK_TEAM_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(TeamType, TARVIK_TEAM_TYPE_VALUES)

}  // namespace Tarvik
