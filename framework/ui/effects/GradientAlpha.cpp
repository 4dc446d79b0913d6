/*
 * Scales vertex alpha by two gradients multiplied together: GradientBounds finds where a vertex
 * lies between the edges, and the lambda in ModifyVertices turns that position into a factor.
 */
#include "framework/ui/effects/GradientAlpha.h"

#include "framework/ui/effects/GradientBounds.h"
#include "framework/ui/effects/UiEffectListPool.h"

namespace Vornex::UI {

void GradientAlpha::SetAlpha(float& field, float value) {
    // Clamped before the comparison, so setting 1.5 on a field that holds 1 changes nothing and
    // skips Refresh.
    value = engine::math::Clamp01(value);
    if (field == value) return;
    field = value;
    Refresh();
}

void GradientAlpha::SetOffset(float& field, float value) {
    value = engine::math::Clamp(value, -1, 1);
    if (field == value) return;
    field = value;
    Refresh();
}

void GradientAlpha::SetGradientOffsetVertical(float v) {
    SetOffset(offsetVertical_, v);
}

void GradientAlpha::SetGradientOffsetHorizontal(float v) {
    SetOffset(offsetHorizontal_, v);
}

void GradientAlpha::SetSplitTextGradient(bool v) {
    if (split_ == v) return;
    split_ = v;
    Refresh();
}

void GradientAlpha::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    ModifyVertexStream(vh, [this](std::vector<engine::UIVertex>& list) { ModifyVertices(list); });
}

void GradientAlpha::ModifyVertices(std::vector<engine::UIVertex>& list) const {
    if (!IsActive() || list.empty()) return;
    GradientBounds::ForEach(
        list, split_, offsetVertical_, offsetHorizontal_,
        [this](engine::UIVertex& v, float tV, float tH) {
            // With an original alpha of 255, bottom 0, top 1, both sides 1 and tV 0.5, a is 0.5;
            // 127.5 is then cut to 127.
            const float a = v.color.a / 255.0f * engine::math::Lerp(alphaBottom_, alphaTop_, tV) *
                            engine::math::Lerp(alphaLeft_, alphaRight_, tH);
            v.color.a = static_cast<std::uint8_t>(engine::math::Clamp01(a) * 255.0f);
        });
}

}  // namespace Vornex::UI
