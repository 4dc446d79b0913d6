// The store platform: of an asset version row, and the one this build is made for.
#pragma once

#include "game/shell/enums/GameEnum.h"

#define TARVIK_PLATFORM_TYPE_VALUES(X) \
    X(Ios, 1)                          \
    X(Android, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(PlatformType, TARVIK_PLATFORM_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(PlatformType, TARVIK_PLATFORM_TYPE_VALUES)

class ExPlatformType {
public:
    ExPlatformType() = delete;
    // This client is built for the Android store.
    static PlatformType GetPlatformType() { return PlatformType::Android; }
};

}  // namespace Tarvik
