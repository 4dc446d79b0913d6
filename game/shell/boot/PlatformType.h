// The store platform the build is made for, sent with Launch and Login.
#pragma once

#include <string>

#include "game/shell/enums/GameEnum.h"

#define TARVIK_PLATFORM_TYPE_VALUES(X) \
    X(Ios, 1)                          \
    X(Android, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(PlatformType, TARVIK_PLATFORM_TYPE_VALUES)

class PlatformTypeExtensions {
public:
    PlatformTypeExtensions() = delete;
    static constexpr bool IsIos(PlatformType v) { return v == PlatformType::Ios; }
    static constexpr bool IsAndroid(PlatformType v) { return v == PlatformType::Android; }
};

// The constants of this build: an Android build.
class ExPlatformType {
public:
    ExPlatformType() = delete;
    static constexpr PlatformType GetPlatformType = PlatformType::Android;
    static constexpr int GetPlatformValue = 2;
    // The platform folder in content paths.
    static inline const std::string GetPlatformTypeName = "Android";
};

}  // namespace Tarvik
