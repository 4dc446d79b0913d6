/*
 * Draws an outline by stacking eight shifted copies of a graphic's triangles beneath it.
 * ModifyMesh reads the stream, runs ApplyShadowZeroAlloc once per offset and writes the longer
 * stream back. The window from start to end moves on after a pass, so the next shadow is made from
 * the unchanged copies and not from a shadow.
 */
#include "framework/ui/effects/NicerOutline.h"

#include "framework/ui/effects/OutlineRatio.h"

namespace Vornex::UI {

void NicerOutline::SetEffectColor(engine::Color c) {
    effectColor_ = c;
    Refresh();
}

void NicerOutline::SetEffectDistance(engine::Vector2 d) {
    d.x = engine::math::Clamp(d.x, -kMaxEffectDistance, kMaxEffectDistance);
    d.y = engine::math::Clamp(d.y, -kMaxEffectDistance, kMaxEffectDistance);
    if (d == effectDistance_) return;
    effectDistance_ = d;
    Refresh();
}

void NicerOutline::SetUseGraphicAlpha(bool v) {
    useGraphicAlpha_ = v;
    Refresh();
}

void NicerOutline::ApplyShadowZeroAlloc(std::vector<engine::UIVertex>& verts, engine::Color32 color,
                                        int start, int end, float x, float y) const {
    if (verts.capacity() < verts.size() * 2) verts.reserve(verts.size() * 2);
    for (int i = start; i < end; ++i) {
        engine::UIVertex v = verts[static_cast<std::size_t>(i)];
        // The plain copy goes in before v is changed; it is the source for the next pass and,
        // after the last one, the graphic itself.
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        engine::Color32 c = color;
        // The alpha read here is still the graphic's, because the slot is overwritten last: 128
        // over 128 gives 16384 / 255 = 64.
        if (useGraphicAlpha_)
            c.a = static_cast<std::uint8_t>((color.a * verts[static_cast<std::size_t>(i)].color.a) /
                                            255);
        v.color = c;
        verts[static_cast<std::size_t>(i)] = v;
    }
}

void NicerOutline::ApplyShadow(std::vector<engine::UIVertex>& verts, engine::Color32 color,
                               int start, int end, float x, float y) const {
    verts.reserve(verts.size() * 2);
    ApplyShadowZeroAlloc(verts, color, start, end, x, y);
}

void NicerOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> verts;
    vh.GetUIVertexStream(verts);
    const float ratio = OutlineRatio::Of(GetNode());
    // A best-fit text using size 20 with a largest size of 41 has the ratio 20 / 40, so a distance
    // of 1 becomes 0.5.
    const float dx = ratio * effectDistance_.x;
    const float dy = ratio * effectDistance_.y;
    const engine::Color32 c = engine::Color32::From(effectColor_);
    const engine::Vector2 offsets[] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy},
                                       {dx, 0},  {-dx, 0},  {0, dy},   {0, -dy}};
    int start = 0;
    int end = static_cast<int>(verts.size());
    // Six vertices grow by six per pass, to 54 after eight.
    for (const engine::Vector2& o : offsets) {
        ApplyShadowZeroAlloc(verts, c, start, end, o.x, o.y);
        start = end;
        end = static_cast<int>(verts.size());
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace Vornex::UI
