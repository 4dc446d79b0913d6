// The device screen: its size in pixels and density, a setting for headless runs and tests.
#pragma once

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
