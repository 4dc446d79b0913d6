// What a screen below the common level may ask of it: show or hide the back button and the
// header (the common level stands on a higher floor and implements this).
#pragma once

namespace Tarvik {

class CommonHeaderSwitch {
public:
    virtual void SetEnableBackButtonAndHeader(bool enable) = 0;
    // Fades the header and back button out (they stop taking taps) or in over the seconds.
    virtual void PlayHeaderAndBackFadeOut(float duration) = 0;
    virtual void PlayHeaderAndBackFadeIn(float duration) = 0;

protected:
    ~CommonHeaderSwitch() = default;
};

}  // namespace Tarvik
