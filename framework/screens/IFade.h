// A full-screen fade driver: 0 is fully clear, 1 fully covered.
#pragma once

namespace Vornex {

class IFade {
public:
    virtual ~IFade() = default;
    virtual float CutoutRange() const = 0;
    virtual void SetCutoutRange(float range) = 0;
};

}  // namespace Vornex
