/*
 * Collects changes to a graphic as dirty flags and turns them into a mesh and a material update
 * later, when the canvas update calls Rebuild. Setters mark and register the graphic, so several
 * changes before a rebuild cost one pass. While enabled, a graphic is also listed in
 * GraphicRegistry. Hit tests go from the rectangle through the graphic's own check to the filters
 * on its node and the nodes above.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Copies settings only. Mesh, dirty flags and registry index keep their defaults, so the copy
// starts dirty and unregistered and builds its own mesh. The material itself is shared with the
// source, not duplicated.
Graphic::Graphic(const Graphic& o)
    : UIBehaviour(o),
      ICanvasElement(o),
      color_(o.color_),
      raycastTarget_(o.raycastTarget_),
      material_(o.material_) {}

std::shared_ptr<Material> Graphic::DefaultMaterial() {
    // Created on the first call and shared by every graphic without a material, so changing it
    // affects them all.
    static auto material = std::make_shared<Material>("UI/Default", "Default UI Material");
    return material;
}

std::shared_ptr<Material> Graphic::GetMaterial() const {
    return material_ ? material_ : DefaultMaterial();
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    SetMaterialDirty();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

// The flag is set even while inactive, when registration is skipped; OnEnable marks everything
// dirty again and registers then.
void Graphic::SetVerticesDirty() {
    vertsDirty_ = true;
    if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this, this);
}

void Graphic::SetMaterialDirty() {
    materialDirty_ = true;
    if (IsActive()) CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this, this);
}

// Layout has no flag of its own: a request made while inactive is dropped, and OnEnable repeats
// it.
void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// An inactive graphic leaves with its flags still set, so the work is not lost. UpdateGeometry
// clears its own flag because it can also be called directly.
void Graphic::Rebuild(CanvasUpdate phase) {
    if (phase != CanvasUpdate::PreRender || !IsActive()) return;
    if (vertsDirty_) UpdateGeometry();
    if (materialDirty_) {
        UpdateMaterial();
        materialDirty_ = false;
    }
}

void Graphic::UpdateGeometry() {
    VertexHelper vh;
    OnPopulateMesh(vh);
    // Modifiers run in component order, each on the result of the one before, so reordering
    // components can change the mesh.
    for (Component* c : GetNode()->Components())
        if (auto* m = dynamic_cast<IMeshModifier*>(c); m && c->IsActiveAndEnabled())
            m->ModifyMesh(vh);
    vh.FillMesh(mesh_);
    vertsDirty_ = false;
}

Rect Graphic::GetPixelAdjustedRect() const {
    return GetRectTransform()->GetRect();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c = Color32::From(color_);
    // Corners run from minimum x and y over the maximum y side, and the two triangles share the
    // diagonal 0-2. A 100 by 50 rectangle centred on the origin gives (-50,-25), (-50,25),
    // (50,25), (50,-25).
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, Vector2{0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, Vector2{0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, Vector2{1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, Vector2{1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

float Graphic::InheritedAlpha() const {
    return color_.a * CanvasGroup::InheritedAlpha(GetNode());
}

// Does not look at raycastTarget_; a caller that cares must check it. The walk up the hierarchy
// comes last, after the tests that concern only this graphic.
bool Graphic::Raycast(Vector2 sp, const Camera* cam) const {
    if (!IsActive()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), sp, cam))
        return false;
    if (!IsRaycastLocationValid(sp, cam)) return false;
    return PassesRaycastFilters(sp, cam);
}

bool Graphic::PassesRaycastFilters(Vector2 sp, const Camera* cam) const {
    // A group that ignores its parents ends the group checks; masks above still clip.
    bool groupsDone = false;
    // Starts at the graphic's own node, so filters beside it count as well.
    for (const Node* n = GetNode(); n; n = n->Parent()) {
        for (Component* c : n->Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            auto* group = dynamic_cast<CanvasGroup*>(c);
            if (group && groupsDone) continue;
            if (!filter->IsRaycastLocationValid(sp, cam)) return false;
            // Set only after this group has let the pointer through. A blocking group further up
            // is then skipped, while a mask up there can still reject the point.
            if (group && group->IgnoreParentGroups()) groupsDone = true;
        }
    }
    return true;
}

void Graphic::OnEnable() {
    GetNode()->GetRuntime().Service<GraphicRegistry>().Register(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    if (auto* r = GetNode()->GetRuntime().FindService<GraphicRegistry>()) r->Unregister(this);
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // The layout above has to close the gap the graphic leaves.
    if (GetNode()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Both lists must be free of this graphic before it goes. After OnDisable the second Unregister
// finds no match and returns.
void Graphic::OnDestroy() {
    if (auto* r = GetNode()->GetRuntime().FindService<GraphicRegistry>()) r->Unregister(this);
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}
void Graphic::OnTransformParentChanged() {
    SetAllDirty();
}

void GraphicRegistry::Register(Graphic* g) {
    // The stored index shows in constant time whether g is already listed, so registering twice
    // adds nothing.
    if (g->registryIndex_ < graphics_.size() && graphics_[g->registryIndex_] == g) return;
    g->registryIndex_ = graphics_.size();
    graphics_.push_back(g);
}

void GraphicRegistry::Unregister(Graphic* g) {
    std::size_t i = g->registryIndex_;
    if (i >= graphics_.size() || graphics_[i] != g) return;
    // The last entry fills the hole: removing A from [A, B, C] leaves [C, B] with C at index 0.
    // List order is therefore no draw order.
    graphics_[i] = graphics_.back();
    graphics_[i]->registryIndex_ = i;
    graphics_.pop_back();
    // Has to follow the index update above: when g is itself the last entry, that line writes to
    // g.
    g->registryIndex_ = static_cast<std::size_t>(-1);
}

}  // namespace engine
