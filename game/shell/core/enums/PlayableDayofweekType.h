// The weekday on which a chapter can be played; None means every day.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_PLAYABLE_DAYOFWEEK_TYPE_VALUES(X) \
    X(Monday, 1)                                 \
    X(Tuesday, 2)                                \
    X(Wednesday, 3)                              \
    X(Thursday, 4)                               \
    X(Friday, 5)                                 \
    X(Saturday, 6)                               \
    X(Sunday, 7)                                 \
    X(None, 9)

namespace Tarvik {

TARVIK_GAME_ENUM(PlayableDayofweekType, TARVIK_PLAYABLE_DAYOFWEEK_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(PlayableDayofweekType, TARVIK_PLAYABLE_DAYOFWEEK_TYPE_VALUES)

}  // namespace Tarvik
