#include "engine/ui/MeshEffect.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {

void IMeshModifier::ModifyMesh(Mesh& mesh) {
    VertexHelper vh(mesh);
    ModifyMesh(vh);
    vh.FillMesh(mesh);
}

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetNode() ? GetNode()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::Refresh() {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color c) {
    effectColor_ = c;
    Refresh();
}

void Shadow::SetEffectDistance(Vector2 d) {
    d.x = math::Clamp(d.x, -kMaxEffectDistance, kMaxEffectDistance);
    d.y = math::Clamp(d.y, -kMaxEffectDistance, kMaxEffectDistance);
    if (d == effectDistance_) return;
    effectDistance_ = d;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool v) {
    useGraphicAlpha_ = v;
    Refresh();
}

void Shadow::ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end,
                                  float x, float y) const {
    verts.reserve(verts.size() * 2);
    for (int i = start; i < end; ++i) {
        UIVertex v = verts[i];
        verts.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color32 c = color;
        if (useGraphicAlpha_) c.a = static_cast<std::uint8_t>((c.a * verts[i].color.a) / 255);
        v.color = c;
        verts[i] = v;
    }
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                         float y) const {
    ApplyShadowZeroAlloc(verts, color, start, end, x, y);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    ApplyShadow(verts, Color32::From(effectColor_), 0, static_cast<int>(verts.size()),
                effectDistance_.x, effectDistance_.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace engine
