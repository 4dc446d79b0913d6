// Which list a unit screen shows: the units, or the familiars and artifacts (and storage).
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_UNIT_VIEW_TYPE_VALUES(X) \
    X(Weapon, 0)                        \
    X(FamiliarAndArticat, 1)            \
    X(Storage, 2)

namespace Tarvik {
TARVIK_GAME_ENUM(UnitViewType, TARVIK_UNIT_VIEW_TYPE_VALUES)
}  // namespace Tarvik
