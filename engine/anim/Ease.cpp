/*
 * Maps a progress fraction through a chosen easing formula, converts between easings and their
 * names, and evaluates curves made of keys. EaseEvaluate clamps its input first and then picks the
 * formula, leaving bounce, elastic and flash shapes to helpers that rely on that range. EaseName
 * and ParseEase share one table indexed by the enum's value. AnimationCurve keeps its keys sorted
 * by time on construction and insertion, which the binary search in Evaluate depends on.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of the same steepness, each shifted to its own low point. For t = 0.5 the second
// applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 gives about 0.7656. Since n equals d
// squared, neighbouring arcs meet at 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic curves with amplitude a (at least 1) and period p, as Penner wrote them.
float ElasticShift(float a, float period) {
    // The shift places the sine so that the curve meets its end value exactly. Callers raise a to
    // at least 1 because asin is undefined above 1; at a = 1 the shift is a quarter period, 0.075
    // for a period of 0.3.
    return period / (2 * kPi) * std::asin(1 / a);
}

float ElasticIn(float t, const EaseParams& p) {
    // The ends are returned outright because the decaying wave does not vanish there: with default
    // parameters the formula would give about -0.0005 at t = 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    float a = std::max(p.amplitude, 1.0f);
    float period = p.period > 0 ? p.period : 0.3f;
    float s = ElasticShift(a, period);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period));
}

float ElasticOut(float t, const EaseParams& p) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    float a = std::max(p.amplitude, 1.0f);
    float period = p.period > 0 ? p.period : 0.3f;
    float s = ElasticShift(a, period);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Time runs over two halves; the default period is one and a half times the single curves'.
float ElasticInOut(float t, const EaseParams& p) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    float a = std::max(p.amplitude, 1.0f);
    float period = p.period > 0 ? p.period : 0.45f;
    float s = ElasticShift(a, period);
    // u runs from -1 to 1, growing the wave up to the middle and damping it after. At t = 0.5, u
    // is 0 and the second branch gives 0.5, where the halves join.
    float u = 2 * t - 1;
    float wave = std::sin((u - s) * 2 * kPi / period);
    if (u < 0) return -0.5f * a * std::pow(2.0f, 10 * u) * wave;
    return 0.5f * a * std::pow(2.0f, -10 * u) * wave + 1;
}

// Blinks between start (0) and end (1): flashes on-phases over a warped time, ending on.
float FlashOf(float warped, int flashes) {
    // A count of zero or less is treated as one flash, which also keeps the segment count
    // positive.
    int n = std::max(1, flashes);
    int segments = 2 * n;
    // Even segments are off and odd ones on. With 4 flashes there are 8 segments, so 0.1 falls in
    // segment 0 (off) and 0.2 in segment 1 (on). At 1.0 the product is 8, and the cap brings it
    // back to 7, so the blink ends on.
    int s = std::min(static_cast<int>(warped * segments), segments - 1);
    return (s % 2 == 1) ? 1.0f : 0.0f;
}

// The order must match the Ease enum, since EaseName indexes by the enum's value and ParseEase
// casts the index back. A new easing needs its entry at the same position and a larger kEaseCount.
constexpr std::string_view kNames[kEaseCount] = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};
}  // namespace

float EaseEvaluate(Ease ease, float t, const EaseParams& p) {
    // The clamp also keeps the square roots of the circular easings from going negative.
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = p.overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // Without the special case the curve would start at 2^-10, about 0.001, instead of 0;
            // OutExpo has the same gap at its end.
            return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic:
            return ElasticIn(t, p);
        case Ease::OutElastic:
            return ElasticOut(t, p);
        case Ease::InOutElastic:
            return ElasticInOut(t, p);
        case Ease::InBack:
            // The value is negative while t is below s / (s + 1), about 0.63 for the default
            // overshoot, and reaches 1 at t = 1 for whatever s is given.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // The halves meet at 0.5 whatever s2 is, because the overshoot terms cancel at u = 1
            // and, after the shift, at u = -1.
            float s2 = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
            u -= 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        case Ease::Flash:
            return FlashOf(t, p.flashes);
        case Ease::InFlash:
            // Squaring the time makes the early segments long and the late ones short: with 4
            // flashes the first on-phase starts at t of about 0.354 rather than 0.125.
            return FlashOf(t * t, p.flashes);
        case Ease::OutFlash:
            return FlashOf(1 - (1 - t) * (1 - t), p.flashes);
        case Ease::InOutFlash:
            return FlashOf(t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2, p.flashes);
    }
    // Reached when the value is none of the enumerators, as after a cast from an arbitrary int; it
    // then acts as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view{};
}

std::optional<Ease> ParseEase(std::string_view text) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == text) return static_cast<Ease>(i);
    int n = -1;
    // The number must use up the whole text and lie in the table's range: "3" gives OutSine, while
    // "3x", "-1" and "36" give none.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && end == text.data() + text.size() && n >= 0 && n < kEaseCount)
        return static_cast<Ease>(n);
    return std::nullopt;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys with equal times in the order given, which decides the values on
    // either side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal tangents at both ends make the cubic a straight line: from (0, 0) to (2, 10) the slope
    // is 5. Keys at the same time get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Inserts behind existing keys of the same time, matching the order the constructor's stable
    // sort gives.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time. The two range checks above ensure that it
    // exists and has a key before it, so both dereferences are valid.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float u = (time - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    // Hermite weights: h00 and h01 blend the values, h10 and h11 the tangents. Tangents are in
    // value per unit of time, hence the factor dt. With zero tangents and values 0 to 1, u = 0.25
    // gives h01 = 0.15625.
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
