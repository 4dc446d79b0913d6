// The category of a mission.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Event is 5 here but 2 in NewsType and 4 in QuestType, so a number cannot be carried from one
// enumeration to another by a cast.
#define TARVIK_MISSION_CATEGORY_TYPE_VALUES(X) \
    X(Normal, 1)                               \
    X(Monthly, 2)                              \
    X(Achieve, 3)                              \
    X(Symbol, 4)                               \
    X(Event, 5)

namespace Tarvik {

TARVIK_GAME_ENUM(MissionCategoryType, TARVIK_MISSION_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(MissionCategoryType, TARVIK_MISSION_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
