// What the shell's widgets need of the sound manager: play a clip by name, stop every effect.
#pragma once

#include <string>

namespace Tarvik {

class ISoundEffectPlayer {
public:
    // The clip the gauge plays while it rises.
    static constexpr const char* kSeSales005 = "se_sales_005";

    virtual ~ISoundEffectPlayer() = default;
    virtual void Play(const std::string& clipName) = 0;
    virtual void StopAllSE() = 0;

    // The sound manager registers itself here; widgets play nothing while none is set.
    static ISoundEffectPlayer* Current();
    static void SetCurrent(ISoundEffectPlayer* player);
};

}  // namespace Tarvik
