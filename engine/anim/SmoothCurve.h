// A keyframed curve whose keys are added by time and value alone and get smooth tangents, as a
// curve built in code does: it passes through every key and never swings past a key that tops or
// bottoms its neighbours.
#pragma once

#include <cstddef>

#include "engine/anim/Ease.h"

namespace engine {

class SmoothCurve {
public:
    // Adds the key and recomputes every tangent: flat at a key that is a peak or a trough of its
    // neighbours, the slope between its neighbours elsewhere (kept small enough that the curve
    // stays between the two keys of each segment), the slope to the only neighbour at an end.
    void AddKey(float time, float value);
    // 0 without keys; before the first key and after the last the end key's value.
    float Evaluate(float time) const { return curve_.Evaluate(time); }
    std::size_t KeyCount() const { return curve_.Keys().size(); }
    const AnimationCurve& Curve() const { return curve_; }

private:
    AnimationCurve curve_;
};

}  // namespace engine
