// The common header and back button, faded out while the café's performances play.
#pragma once

namespace Tarvik {

class CafeHeader {
public:
    CafeHeader() = delete;
    static constexpr float kFadeSeconds = 0.5f;
    // Nothing without a common level.
    static void FadeOut(float seconds = kFadeSeconds);
    static void FadeIn(float seconds = kFadeSeconds);
};

}  // namespace Tarvik
