/*
 * Resolves a canvas's effective settings by walking up the node tree, and fits screen-space root
 * canvases to the screen. Render mode, camera and scale factor come from the topmost enabled
 * canvas, while sorting stops at the first canvas that overrides it. Setters that affect placement
 * store their value and then call UpdateRootTransform, which leaves nested and world-space
 * canvases alone. Enabling a canvas enters it in the runtime's CanvasRegistry, which the canvas
 * update cycle reads to refit canvases.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Counts from 1, so a render order of 0 means the canvas has not been enabled yet.
std::uint64_t NextRenderOrder() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent node and skips disabled canvases, so a canvas below a
    // disabled one attaches to the next enabled canvas above.
    for (Node* n = GetNode()->Parent(); n; n = n->Parent())
        if (Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::GetRenderMode() const {
    const Canvas* root = RootCanvas();
    // The root finds itself as its own root, so this call goes only one level deep.
    return root == this ? renderMode_ : root->GetRenderMode();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRootTransform();
}

Camera* Canvas::WorldCamera() const {
    const Canvas* root = RootCanvas();
    return root == this ? worldCamera_.Get() : root->WorldCamera();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Camera>(camera);
    UpdateRootTransform();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    UpdateRootTransform();
}

Camera* Canvas::EventCamera() const {
    RenderMode mode = GetRenderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = WorldCamera();
    // A camera canvas without its camera behaves as an overlay.
    return cam && cam->IsActiveAndEnabled() ? cam : nullptr;
}

int Canvas::SortingLayerID() const {
    // Past this test a parent canvas must exist, so the call below needs no null check. With a
    // parent at layer 5 and an own value of 2, the result is 5 without the override and 2 with it.
    if (overrideSorting_ || IsRootCanvas()) return sortingLayerID_;
    return ParentCanvas()->SortingLayerID();
}

int Canvas::SortingOrder() const {
    if (overrideSorting_ || IsRootCanvas()) return sortingOrder_;
    return ParentCanvas()->SortingOrder();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root == this ? scaleFactor_ : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float s) {
    // The factor divides the screen size in UpdateRootTransform, so zero and negative values
    // become 1.
    if (s <= 0) s = 1;
    if (s == scaleFactor_) return;
    scaleFactor_ = s;
    UpdateRootTransform();
}

void Canvas::OnEnable() {
    GetNode()->GetRuntime().Service<CanvasRegistry>().Add(this);
    renderOrder_ = NextRenderOrder();
    UpdateRootTransform();
}

void Canvas::UpdateRootTransform() {
    Node* n = GetNode();
    if (!n || !IsRootCanvas()) return;
    RenderMode mode = renderMode_;
    if (mode == RenderMode::WorldSpace) return;
    auto* rt = n->GetOrAddComponent<RectTransform>();
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // The size is in canvas units and the node scale restores the pixels: a 1920x1080 screen at
    // factor 2 gives 960x540 units, drawn at twice the size.
    rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    Camera* cam = mode == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    // The placement is the world's: a root canvas may hang under any plain node.
    auto place = [n](Vector3 pos, Quaternion rot, float s) {
        // Dividing by the parent's scale cancels it: a parent scaled by 2 and a wanted scale of 1
        // give a local scale of 0.5. An axis where the parent's scale is 0 keeps the wanted value
        // undivided.
        n->SetRotation(rot);
        Vector3 ps = n->Parent() ? n->Parent()->LossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        n->SetLocalScale({div(s, ps.x), div(s, ps.y), div(s, ps.z)});
        n->SetPosition(pos);
    };
    if (!cam) {
        // Without a camera one world unit is one pixel, and since the pivot is central the canvas
        // centre sits at half the screen size.
        place({w / 2, h / 2, 0}, Quaternion::Identity(), scaleFactor_);
        return;
    }
    // One canvas unit is one screen pixel divided by the scale factor, on the camera's plane.
    Node* cn = cam->GetNode();
    // World height visible at the plane, divided by the screen height in pixels. On a 1000 pixel
    // high screen, an orthographic size of 5 gives 0.01, and a 90 degree field of view at distance
    // 100 gives 0.2.
    float pixelWorld;
    if (cam->orthographic)
        pixelWorld = 2 * cam->orthographicSize / h;
    else
        pixelWorld = 2 * planeDistance_ * std::tan(cam->fieldOfView * 0.5f * math::kDeg2Rad) / h;
    place(cn->Position() + cn->Rotation() * Vector3{0, 0, planeDistance_}, cn->Rotation(),
          pixelWorld * scaleFactor_);
}

void Canvas::OnDisable() {
    if (auto* r = GetNode()->GetRuntime().FindService<CanvasRegistry>()) r->Remove(this);
}

void CanvasRegistry::Add(Canvas* c) {
    // Inserts nothing when the node already has an entry, which is why the canvas is assigned
    // separately afterwards.
    auto [it, added] = canvases_.emplace(c->GetNode(), c);
    (void)added;
    it->second = c;  // the last enabled canvas of a node
}

void CanvasRegistry::Remove(Canvas* c) {
    auto it = canvases_.find(c->GetNode());
    // Another canvas on the same node may have replaced this one, and its entry must survive.
    if (it != canvases_.end() && it->second == c) canvases_.erase(it);
}

std::vector<Canvas*> Canvas::AllCanvases() {
    return FindObjectsOfType<Canvas>();
}

}  // namespace engine
