// The store platform a build is made for, as the server numbers it.
#pragma once

namespace Tarvik {

enum class PlatformType : int { Ios = 1, Android = 2 };

class ExPlatformType {
public:
    ExPlatformType() = delete;
    // This client is built for the Android store.
    static PlatformType GetPlatformType() { return PlatformType::Android; }
};

}  // namespace Tarvik
