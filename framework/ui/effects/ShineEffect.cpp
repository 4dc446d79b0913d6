/*
 * Builds the light band as four rows of two vertices joined into three strips: OnPopulateMesh
 * scales the rows from the rect by width_ and shifts them by yoffset_, and the setters mark the
 * graphic dirty after a change.
 */
#include "framework/ui/effects/ShineEffect.h"

namespace Vornex::UI {

void ShineEffect::SetYoffset(float v) {
    yoffset_ = v;
    SetVerticesDirty();
}

void ShineEffect::SetWidth(float v) {
    width_ = v;
    SetAllDirty();
}

void ShineEffect::Triangulate(engine::VertexHelper& vh) {
    const int count = vh.CurrentVertCount();
    // The strip needs four vertices per step; a short helper gets no dangling indices.
    for (int i = 0; i <= (count - 2) / 2 + 1 && i + 3 < count; i += 2) {
        vh.AddTriangle(i, i + 1, i + 2);
        vh.AddTriangle(i + 2, i + 3, i + 1);
    }
}

void ShineEffect::OnPopulateMesh(engine::VertexHelper& vh) {
    const engine::Rect r = GetPixelAdjustedRect();
    const float left = r.x, bottom = r.y, right = r.x + r.width, top = r.y + r.height;
    // A full offset moves the band by twice the rect's height: at height 100, a yoffset_ of -1
    // gives a shift of -200.
    const float span = 2 * (top - bottom);
    const float shift = span * yoffset_;
    engine::Color32 edge = engine::Color32::From(color_);
    edge.a = 0;
    engine::Color32 core = engine::Color32::From(color_);
    core.a = static_cast<std::uint8_t>(engine::math::Clamp01(color_.a) * 255);

    vh.Clear();
    // For a rect from -50 to 50 and width_ 0.5 the rows lie at -25, -6.25, 6.25 and 25 before the
    // shift.
    const float rows[] = {width_ * bottom, width_ * 0.25f * bottom, width_ * 0.25f * top,
                          width_ * top};
    const float uvY[] = {0, 1, 1, 1};
    for (int row = 0; row < 4; ++row) {
        const engine::Color32 c = (row == 0 || row == 3) ? edge : core;
        vh.AddVert({left - 50, rows[row] + shift, 0}, c, engine::Vector2{0, uvY[row]});
        vh.AddVert({right + 50, rows[row] + shift, 0}, c, engine::Vector2{1, uvY[row]});
    }
    // Row r owns vertices 2r and 2r + 1; these are the triangles Triangulate gives for eight
    // vertices.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 1);
    vh.AddTriangle(2, 3, 4);
    vh.AddTriangle(4, 5, 3);
    vh.AddTriangle(4, 5, 6);
    vh.AddTriangle(6, 7, 5);
}

}  // namespace Vornex::UI
