// The store platform a build is made for, as the server numbers it (asset version rows,
// Launch and Login), with this build's constants.
#pragma once

#include <string>

#include "game/shell/core/enums/GameEnum.h"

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
    static int GetPlatformValue() { return static_cast<int>(GetPlatformType()); }
    // The platform folder in content paths.
    static std::string GetPlatformTypeName() { return "Android"; }
};

}  // namespace Tarvik
