// What a reward, present, login bonus or shop row refers to, and the master row it names.
#pragma once

#include <memory>

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_RELATION_TYPE_VALUES(X) \
    X(Character, 1)                    \
    X(Item, 2)                         \
    X(Scenario, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(RelationType, TARVIK_RELATION_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(RelationType, TARVIK_RELATION_TYPE_VALUES)

}  // namespace Tarvik
