// The quest a chapter belongs to.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_QUEST_TYPE_VALUES(X) \
    X(Story, 1)                     \
    X(Special, 2)                   \
    X(Episode, 3)                   \
    X(Event, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(QuestType, TARVIK_QUEST_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(QuestType, TARVIK_QUEST_TYPE_VALUES)

}  // namespace Tarvik
