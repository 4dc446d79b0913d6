// The kind of a notice.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_NEWS_TYPE_VALUES(X) \
    X(Maintenance, 1)              \
    X(Event, 2)                    \
    X(Issue, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(NewsType, TARVIK_NEWS_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(NewsType, TARVIK_NEWS_TYPE_VALUES)

}  // namespace Tarvik
