/*
 * Multiplies vertex colours by a bottom-to-top and a left-to-right gradient; ModifyMesh feeds
 * ModifyVertices, which gets the position of a vertex from GradientBounds and mixes the edge
 * colours with LerpColor.
 */
#include "framework/ui/effects/GradientColor.h"

#include "framework/ui/effects/GradientBounds.h"
#include "framework/ui/effects/UiEffectListPool.h"

namespace Vornex::UI {

namespace {
engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
    // An offset can push a position of 0..1 out to -1..2; without the clamp the mix would run past
    // the edge colours.
    t = engine::math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void GradientColor::SetGradientOffsetVertical(float v) {
    Set(offsetVertical_, engine::math::Clamp(v, -1, 1));
}

void GradientColor::SetGradientOffsetHorizontal(float v) {
    Set(offsetHorizontal_, engine::math::Clamp(v, -1, 1));
}

void GradientColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    ModifyVertexStream(vh, [this](std::vector<engine::UIVertex>& list) { ModifyVertices(list); });
}

void GradientColor::ModifyVertices(std::vector<engine::UIVertex>& list) const {
    if (!IsActive() || list.empty()) return;
    GradientBounds::ForEach(list, split_, offsetVertical_, offsetHorizontal_,
                            [this](engine::UIVertex& v, float tV, float tH) {
                                // Alpha is multiplied along with the colour: a vertex at 0.8 under
                                // a combined gradient alpha of 0.5 ends near 0.4.
                                engine::Color c = v.color.ToColor() *
                                                  LerpColor(colorBottom_, colorTop_, tV) *
                                                  LerpColor(colorLeft_, colorRight_, tH);
                                v.color = engine::Color32::From(c);
                            });
}

}  // namespace Vornex::UI
