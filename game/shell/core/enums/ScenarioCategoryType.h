// The album category of a master scenario.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Character is 3 here but 1 in RelationType, and Event is 2 here but 4 in QuestType, so compare
// named values and not bare numbers.
#define TARVIK_SCENARIO_CATEGORY_TYPE_VALUES(X) \
    X(Story, 1)                                 \
    X(Event, 2)                                 \
    X(Character, 3)                             \
    X(Beacon, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(ScenarioCategoryType, TARVIK_SCENARIO_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ScenarioCategoryType, TARVIK_SCENARIO_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
