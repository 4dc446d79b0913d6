// Easing curves for tweens: the standard set by number and name, and keyframed curves.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Numbered as the scenario data and layouts refer to them.
enum class Ease {
    Unset = 0,  // evaluates as OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};
constexpr int kEaseCount = 36;

// Shape parameters: back overshoot; elastic amplitude and period; flash count.
struct EaseParams {
    float overshoot = 1.70158f;
    float amplitude = 1.0f;
    float period = 0;  // 0: the curve's own (0.3, or 0.45 for in-out)
    int flashes = 4;
};

// The eased fraction for t in [0, 1]: 0 at 0 and 1 at 1; back and elastic overshoot between.
float EaseEvaluate(Ease ease, float t, const EaseParams& params = {});
std::string_view EaseName(Ease ease);
// By exact name ("OutSine", case-sensitive) or by its number as text ("3"); none otherwise.
std::optional<Ease> ParseEase(std::string_view text);

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframed curve evaluated with cubic Hermite segments; clamped outside its keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
