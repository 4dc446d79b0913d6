// The category column of the master item table.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers are what the category column holds, so each one has to stay with its name; a new
// category needs an unused number, and the next free one is 10.
#define TARVIK_ITEM_CATEGORY_TYPE_VALUES(X) \
    X(Battle, 1)                            \
    X(ForgeMaterial, 2)                     \
    X(Consumption, 3)                       \
    X(Trasure, 4)                           \
    X(Spell, 5)                             \
    X(Symbol, 6)                            \
    X(IdleDress, 7)                         \
    X(Experience, 8)                        \
    X(Gem, 9)

namespace Tarvik {

TARVIK_GAME_ENUM(ItemCategoryType, TARVIK_ITEM_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ItemCategoryType, TARVIK_ITEM_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
