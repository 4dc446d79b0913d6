// The screen's size in pixels and its density; a setting of the current runtime headless.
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
