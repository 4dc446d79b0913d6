// The screen's size in pixels, its density and its sleep setting; settings of the current
// runtime headless.
#pragma once

namespace engine {

// The values of the screen-sleep setting besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    // How long the idle device waits before the screen sleeps; the system's setting at start.
    static int SleepTimeoutSetting();
    static void SetSleepTimeout(int timeout);
    static int Width();
    static int Height();
    static float Dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
