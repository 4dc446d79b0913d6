#include "engine/sdl/CanvasDrawList.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScreenClip ScreenClip::Intersect(const ScreenClip& o) const {
    return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
            std::min(yMax, o.yMax)};
}

Vector2 CanvasDrawList::ToScreen(const DrawItem& item, Vector3 local) {
    Vector3 w = item.world.MultiplyPoint(local);
    return item.camera ? item.camera->WorldToScreenPoint(w).XY() : w.XY();
}

namespace {

// A canvas drawn as a unit: a root canvas, or a nested one that sorts itself.
struct SortedCanvas {
    Canvas* canvas;
    int layer;
    int order;
    std::uint64_t rootOrder;
    std::size_t index;  // depth-first position, for nested canvases under one root
};

bool SortsItself(const Canvas* c) {
    return c->IsRootCanvas() || c->OverrideSorting();
}

struct Walker {
    const Camera* camera;
    std::vector<DrawItem>& out;

    void Walk(Node* n, const Matrix4x4& parentWorld, float alpha, std::optional<ScreenClip> clip,
              bool isGroupRoot) {
        if (!n->ActiveInHierarchy()) return;
        Matrix4x4 world =
            parentWorld * Matrix4x4::TRS(n->LocalPosition(), n->LocalRotation(), n->LocalScale());
        Graphic* graphic = nullptr;
        bool hideGraphic = false;
        std::optional<ScreenClip> childClip = clip;
        for (Component* c : n->Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !isGroupRoot) {
                // A switched-off canvas hides what it holds; one that sorts itself draws apart.
                if (!canvas->Enabled() || SortsItself(canvas)) return;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->Enabled()) {
                alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
            } else if (auto* g = dynamic_cast<Graphic*>(c)) {
                if (!graphic && g->IsActiveAndEnabled()) graphic = g;
            } else if (dynamic_cast<RectMask2D*>(c) || dynamic_cast<Mask*>(c)) {
                if (!c->IsActiveAndEnabled()) continue;
                if (auto* mask = dynamic_cast<Mask*>(c)) hideGraphic = !mask->ShowMaskGraphic();
                if (auto* rt = n->GetComponent<RectTransform>()) {
                    ScreenClip r = RectOnScreen(world, rt->GetRect());
                    childClip = childClip ? childClip->Intersect(r) : r;
                }
            }
        }
        if (graphic && !hideGraphic && alpha > 0 && !(clip && clip->Empty()))
            out.push_back({graphic, camera, world, alpha, clip});
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            Walk(n->GetChild(i), world, alpha, childClip, false);
    }

    ScreenClip RectOnScreen(const Matrix4x4& world, const Rect& r) const {
        DrawItem probe{nullptr, camera, world, 1, std::nullopt};
        ScreenClip box{1e30f, 1e30f, -1e30f, -1e30f};
        for (Vector3 p : {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMax(), r.yMin(), 0},
                          Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}}) {
            Vector2 s = CanvasDrawList::ToScreen(probe, p);
            box = {std::min(box.xMin, s.x), std::min(box.yMin, s.y), std::max(box.xMax, s.x),
                   std::max(box.yMax, s.y)};
        }
        return box;
    }
};

Matrix4x4 ParentWorld(const Node* n) {
    return n->Parent() ? n->Parent()->LocalToWorldMatrix() : Matrix4x4{};
}

// Alpha and clipping that reach a nested canvas from the nodes above it.
void Inherited(const Canvas* canvas, const Camera* camera, float& alpha,
               std::optional<ScreenClip>& clip) {
    alpha = 1;
    std::vector<const Node*> chain;
    for (const Node* n = canvas->GetNode()->Parent(); n; n = n->Parent()) chain.push_back(n);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node* n = *it;
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled())
            alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
        const Component* mask = n->GetComponent<RectMask2D>();
        if (!mask) mask = n->GetComponent<Mask>();
        if (mask && mask->IsActiveAndEnabled())
            if (auto* rt = n->GetComponent<RectTransform>()) {
                std::vector<DrawItem> none;
                Walker w{camera, none};
                ScreenClip r = w.RectOnScreen(n->LocalToWorldMatrix(), rt->GetRect());
                clip = clip ? clip->Intersect(r) : r;
            }
    }
}

}  // namespace

void CanvasDrawList::CollectGroup(Canvas* canvas, const Camera* camera) {
    float alpha = 1;
    std::optional<ScreenClip> clip;
    if (!canvas->IsRootCanvas()) Inherited(canvas, camera, alpha, clip);
    Walker w{camera, items_};
    w.Walk(canvas->GetNode(), ParentWorld(canvas->GetNode()), alpha, clip, true);
}

void CanvasDrawList::Collect(Runtime&) {
    items_.clear();
    std::vector<SortedCanvas> canvases;
    std::size_t index = 0;
    for (Canvas* c : Canvas::AllCanvases()) {
        if (!c->IsActiveAndEnabled() || !SortsItself(c)) continue;
        // A nested canvas under a switched-off one draws nothing.
        bool hidden = false;
        for (Canvas* p = c->ParentCanvas(); p && !hidden; p = p->ParentCanvas())
            hidden = !p->IsActiveAndEnabled();
        if (hidden) continue;
        Canvas* root = c->RootCanvas();
        canvases.push_back(
            {c, c->SortingLayerID(), c->SortingOrder(), root ? root->RenderOrder() : 0, index++});
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const SortedCanvas& a, const SortedCanvas& b) {
                         if (a.layer != b.layer) return a.layer < b.layer;
                         if (a.order != b.order) return a.order < b.order;
                         if (a.rootOrder != b.rootOrder) return a.rootOrder < b.rootOrder;
                         return a.index < b.index;
                     });
    // Cameras draw by depth; their canvases with them; overlay canvases over everything.
    for (Camera* cam : Camera::AllCameras())
        for (const SortedCanvas& s : canvases)
            if (s.canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay &&
                s.canvas->WorldCamera() == cam && cam->CullsLayer(s.canvas->GetNode()->Layer()))
                CollectGroup(s.canvas, cam);
    for (const SortedCanvas& s : canvases) {
        RenderMode mode = s.canvas->GetRenderMode();
        // A camera canvas without a camera draws as an overlay.
        if (mode == RenderMode::ScreenSpaceOverlay ||
            (mode == RenderMode::ScreenSpaceCamera && !s.canvas->WorldCamera()))
            CollectGroup(s.canvas, nullptr);
    }
}

}  // namespace engine
