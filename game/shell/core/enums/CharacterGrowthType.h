// A master character's growth curve.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The values start at 1, so a zero-filled field matches no curve and does not fall back to Normal.
#define TARVIK_CHARACTER_GROWTH_TYPE_VALUES(X) \
    X(Normal, 1)                               \
    X(Early, 2)                                \
    X(Late, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(CharacterGrowthType, TARVIK_CHARACTER_GROWTH_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CharacterGrowthType, TARVIK_CHARACTER_GROWTH_TYPE_VALUES)

}  // namespace Tarvik
