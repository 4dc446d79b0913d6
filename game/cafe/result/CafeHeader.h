// The common header and back button, faded out while a café screen's performances play; each
// screen keeps one, so a screen that goes while it holds the header faded gives it back.
#pragma once

namespace Tarvik {

class CafeHeader {
public:
    static constexpr float kFadeSeconds = 0.5f;
    // Nothing without a common level.
    void FadeOut(float seconds = kFadeSeconds);
    void FadeIn(float seconds = kFadeSeconds);
    // For the screen's unload: a performance cut short (the stack reset under it) left the
    // header faded out and taking no taps on every screen after; it fades back in.
    void Restore();
    bool IsFadedOut() const { return fadedOut_; }

private:
    bool fadedOut_ = false;
};

}  // namespace Tarvik
