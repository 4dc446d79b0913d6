// The platform an asset version row is for.
#pragma once

#include "game/shell/enums/GameEnum.h"

#define TARVIK_PLATFORM_TYPE_VALUES(X) \
    X(Ios, 1)                          \
    X(Android, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(PlatformType, TARVIK_PLATFORM_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(PlatformType, TARVIK_PLATFORM_TYPE_VALUES)

}  // namespace Tarvik
