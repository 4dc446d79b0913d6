/*
 * Measures the box around a skeleton's visible pictures and turns such a box and a frame into one
 * uniform scale and an offset. The caller carries the Rect from the first step to the second;
 * nothing is kept here.
 */
#include "engine/anim/SkeletonFit.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Skeleton.h"

namespace engine {

std::optional<Rect> PictureBounds(const Skeleton& skeleton, const PictureSize& size) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Vector2 lo{kInf, kInf}, hi{-kInf, -kInf};
    for (const Slot& slot : skeleton.Slots()) {
        const auto& attachment = slot.GetAttachment();
        if (!attachment || attachment->region.empty()) continue;
        const std::optional<Vector2> pixels = size(attachment->region);
        if (!pixels) continue;
        const float hw = pixels->x / 2, hh = pixels->y / 2;
        for (Vector2 corner :
             {Vector2{-hw, hh}, Vector2{hw, hh}, Vector2{hw, -hh}, Vector2{-hw, -hh}}) {
            const Vector2 at = slot.GetBone().LocalToWorld(corner);
            lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
            hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
        }
    }
    // With no corner taken the box is still inverted (+inf over -inf), which tells an empty result
    // from a real one.
    if (lo.x > hi.x) return std::nullopt;
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

SkeletonFit FitInto(const Rect& bounds, const Rect& frame, float margin) {
    if (bounds.width <= 0 || bounds.height <= 0 || frame.width <= 0 || frame.height <= 0) return {};
    // The cap leaves at least a tenth of the frame: 1 - 2 * 0.45.
    const float inset = std::clamp(margin, 0.0f, 0.45f);
    const float width = frame.width * (1 - 2 * inset), height = frame.height * (1 - 2 * inset);
    // A 200x400 box in a 92x92 inner frame gives min(0.46, 0.23) = 0.23, so the height decides.
    const float scale = std::min(width / bounds.width, height / bounds.height);
    const Vector2 centre = bounds.center();
    return {scale,
            {frame.center().x - centre.x * scale,
             frame.yMin() + frame.height * inset - bounds.yMin() * scale}};
}

}  // namespace engine
