// Back to a fresh title screen from anywhere: every level, the common level included, goes.
#pragma once

namespace Tarvik {

class LevelUtility {
public:
    LevelUtility() = delete;
    // Returns at once; the reset runs on the screen stack with fading.
    static void GoTitleLevel();
};

}  // namespace Tarvik
