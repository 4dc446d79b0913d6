/*
 * Rebuilds a whole mesh as an outlined one: the triangles are read out, passed four times through
 * the inherited ApplyShadow with diagonal offsets, and written back to the same mesh.
 */
#include "framework/ui/effects/BestFitOutline.h"

#include <vector>

#include "framework/ui/effects/OutlineRatio.h"

namespace Vornex::UI {

void BestFitOutline::ModifyMesh(engine::Mesh& mesh) {
    if (!IsActive()) return;
    std::vector<engine::UIVertex> verts;
    engine::VertexHelper(mesh).GetUIVertexStream(verts);
    const float ratio = OutlineRatio::Of(GetNode());
    const float dx = ratio * effectDistance_.x;
    const float dy = ratio * effectDistance_.y;
    const engine::Color32 c = engine::Color32::From(effectColor_);
    const engine::Vector2 offsets[] = {{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}};
    int start = 0;
    int end = static_cast<int>(verts.size());
    for (const engine::Vector2& o : offsets) {
        ApplyShadow(verts, c, start, end, o.x, o.y);
        // The next pass works on the vertices the last one appended, so start takes the old end
        // before end is read again.
        start = end;
        end = static_cast<int>(verts.size());
    }
    engine::VertexHelper out;
    out.AddUIVertexTriangleStream(verts);
    out.FillMesh(mesh);
}

}  // namespace Vornex::UI
