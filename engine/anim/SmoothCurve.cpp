/*
 * Keeps a keyframe curve sorted by time and derives every tangent from neighbouring keys. Each
 * added key copies the key list, recomputes all slopes and replaces the whole curve, so the cost
 * of an addition grows with the number of keys.
 */
#include "engine/anim/SmoothCurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

float Secant(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    // Keys at the same time give 0 instead of a division by zero.
    return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

void SmoothCurve::AddKey(float time, float value) {
    std::vector<Keyframe> keys = curve_.Keys();
    // A key at an existing time goes after those already there; none is replaced.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys.insert(at, Keyframe{time, value, 0, 0});
    const std::size_t n = keys.size();
    for (std::size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (n >= 2 && i == 0) {
            slope = Secant(keys[0], keys[1]);
        } else if (n >= 2 && i == n - 1) {
            slope = Secant(keys[n - 2], keys[n - 1]);
        } else if (n >= 3) {
            const float left = Secant(keys[i - 1], keys[i]);
            const float right = Secant(keys[i], keys[i + 1]);
            // Secants of opposite sign, or a flat one, leave the slope at 0.
            if (left * right > 0) {
                const float span = keys[i + 1].time - keys[i - 1].time;
                slope = span > 0 ? (keys[i + 1].value - keys[i - 1].value) / span : 0.0f;
                // Three times the gentler secant is as steep as a segment may start or end and
                // still stay between its keys.
                const float limit = 3 * std::min(std::fabs(left), std::fabs(right));
                // Keys (0,0), (1,1), (2,11) have secants 1 and 10 at the middle key: the neighbour
                // slope 5.5 is cut to 3.
                slope = std::copysign(std::min(std::fabs(slope), limit), left);
            }
        }
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
    curve_ = AnimationCurve(std::move(keys));
}

}  // namespace engine
