// What a tap on a home banner opens.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Numbering starts at 1, so a zeroed value names no target; the list goes through both macros
// below, which keeps the enum and its extensions in step.
#define TARVIK_HOME_BANNER_LEVEL_TYPE_VALUES(X) \
    X(News, 1)                                  \
    X(Gacha, 2)                                 \
    X(Quest, 3)                                 \
    X(Chapter, 4)                               \
    X(Shop, 5)                                  \
    X(Browser, 6)

namespace Tarvik {

TARVIK_GAME_ENUM(HomeBannerLevelType, TARVIK_HOME_BANNER_LEVEL_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(HomeBannerLevelType, TARVIK_HOME_BANNER_LEVEL_TYPE_VALUES)

}  // namespace Tarvik
