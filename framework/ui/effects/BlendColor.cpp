/*
 * Recolours a graphic's vertices as its mesh is built: ModifyMesh passes the triangle stream
 * through a pooled list to ModifyVertices, and the setters call Refresh when a value really
 * changes.
 */
#include "framework/ui/effects/BlendColor.h"

#include "framework/ui/effects/UiEffectListPool.h"

namespace Vornex::UI {

void BlendColor::SetBlendMode(BlendModeType mode) {
    if (mode == blendMode_) return;
    blendMode_ = mode;
    Refresh();
}

void BlendColor::SetColor(engine::Color color) {
    if (color == color_) return;
    color_ = color;
    Refresh();
}

void BlendColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    ModifyVertexStream(vh, [this](std::vector<engine::UIVertex>& list) { ModifyVertices(list); });
}

void BlendColor::ModifyVertices(std::vector<engine::UIVertex>& list) const {
    // Callers can reach this method without ModifyMesh, so the active check is repeated here; an
    // empty list has nothing to blend.
    if (!IsActive() || list.empty()) return;
    const engine::Color k = color_;
    for (engine::UIVertex& v : list) {
        const engine::Color c = v.color.ToColor();
        engine::Color out = c;
        switch (blendMode_) {
            case BlendModeType::Multiply:
                out = c * k;
                break;
            case BlendModeType::Additive:
                out = {c.r + k.r, c.g + k.g, c.b + k.b, c.a + k.a};
                break;
            case BlendModeType::Subtractive:
                out = {c.r - k.r, c.g - k.g, c.b - k.b, c.a - k.a};
                break;
            case BlendModeType::Override:
                out = k;
                break;
        }
        // The blend above also works on alpha, even in Override, so the vertex's own value is
        // saved before the colour is replaced and put back after.
        const std::uint8_t alpha = v.color.a;
        v.color = engine::Color32::From(out);
        v.color.a = alpha;
    }
}

}  // namespace Vornex::UI
