/*
 * Finds the UI graphics under a screen point. Enabled ray casters register with the runtime's
 * manager; a pass then prepares one ray per usable graphic ray caster, walks up from each graphic
 * to find the ray caster it belongs to, and intersects that ray with the graphic's plane and
 * rectangle. Hits are appended to the caller's list, which is neither cleared nor sorted here.
 */
#include "engine/ui/BaseRaycaster.h"

#include <climits>
#include <cmath>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void BaseRaycaster::OnEnable() {
    GetNode()->GetRuntime().Service<RaycasterManager>().Add(this);
}

// The manager keeps plain pointers, so a ray caster must leave its list before it is destroyed.
void BaseRaycaster::OnDisable() {
    if (auto* m = GetNode()->GetRuntime().FindService<RaycasterManager>()) m->Remove(this);
}

void RaycasterManager::Add(BaseRaycaster* r) {
    if (std::find(raycasters_.begin(), raycasters_.end(), r) == raycasters_.end())
        raycasters_.push_back(r);
}

void RaycasterManager::Remove(BaseRaycaster* r) {
    std::erase(raycasters_, r);
}

Canvas* GraphicRaycaster::TargetCanvas() const {
    return GetCanvas();
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* c = TargetCanvas();
    return c ? c->EventCamera() : nullptr;
}

// An overlay canvas gives its own order; any other mode, or no canvas, gives INT_MIN, which no
// order can be below.
int GraphicRaycaster::SortOrderPriority() const {
    Canvas* c = TargetCanvas();
    if (c && c->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return c->SortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* c = TargetCanvas();
    // Unlike the sorting order, this is read from the root canvas, so nested overlay canvases
    // under one root share it.
    if (c && c->GetRenderMode() == RenderMode::ScreenSpaceOverlay)
        return static_cast<int>(c->RootCanvas()->RenderOrder());
    return INT_MIN;
}

namespace {

struct ModuleInfo {
    GraphicRaycaster* module;
    const Camera* camera;
    Ray ray;
};

// Hit test of one graphic against its module's ray; appends the hit.
// World matrices of one pass, so siblings share their parents' work.
class WorldMatrices {
public:
    // Recurses to the root and caches each ancestor on the way. A node moved after its first
    // look-up keeps its old matrix for the rest of the pass.
    const Matrix4x4& Of(const Node* n) {
        if (auto it = cache_.find(n); it != cache_.end()) return it->second;
        Matrix4x4 local = Matrix4x4::TRS(n->LocalPosition(), n->LocalRotation(), n->LocalScale());
        Matrix4x4 world = n->Parent() ? Of(n->Parent()) * local : local;
        return cache_.emplace(n, world).first->second;
    }

private:
    std::unordered_map<const Node*, Matrix4x4> cache_;
};

void TestGraphic(Graphic* g, const ModuleInfo& m, Canvas* canvas, Vector2 point,
                 WorldMatrices& matrices, std::vector<RaycastResult>& out) {
    Node* n = g->GetNode();
    Matrix4x4 world = matrices.Of(n);
    Vector3 normal = world.MultiplyVector({0, 0, -1});
    if (m.module->IgnoreReversedGraphics()) {
        Vector3 forward = m.camera ? m.camera->Forward() : Vector3::Forward();
        // The normal is the graphic's local -Z in world space. With a camera looking along +Z, an
        // unrotated, unscaled graphic gives 1 and stays; turned 180 degrees about Y it gives -1
        // and is dropped, as is an edge-on one at 0.
        if (Vector3::Dot(forward, -normal) <= 0) return;
    }
    Vector3 origin = world.MultiplyPoint({0, 0, 0});
    float denom = Vector3::Dot(m.ray.direction, normal);
    if (std::fabs(denom) < 1e-9f) return;
    // The normal's length cancels out. From z 0 along +Z to a facing plane at z 10, this is -10 /
    // -1 = 10.
    float t = Vector3::Dot(origin - m.ray.origin, normal) / denom;
    // Without a camera, a plane behind the ray's start still counts, and the distance is reported
    // as 0.
    if (m.camera && t < 0) return;
    Vector3 hit = m.ray.GetPoint(t);
    Vector2 local = world.Inverse().MultiplyPoint(hit).XY();
    Rect r = g->GetRectTransform()->GetRect();
    if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax())
        return;
    if (!g->IsRaycastLocationValid(point, m.camera) || !g->PassesRaycastFilters(point, m.camera))
        return;
    RaycastResult res;
    res.node = Ref<Node>(n);
    res.module = m.module;
    res.distance = m.camera ? t : 0;
    res.sortingLayer = canvas ? canvas->SortingLayerID() : 0;
    res.sortingOrder = canvas ? canvas->SortingOrder() : 0;
    res.worldPosition = hit;
    res.screenPosition = point;
    out.push_back(res);
}

// One pass over the enabled graphics: each belongs to the nearest enabled graphic ray caster
// above it (nested canvases without their own are covered by the outer one). Node look-ups
// replace per-node component searches, which keeps a tap cheap on large screens.
void RaycastGraphics(GraphicRaycaster* only, Vector2 point, std::vector<RaycastResult>& out) {
    std::unordered_map<const Node*, ModuleInfo> modules;
    for (BaseRaycaster* r : Runtime::Get().Service<RaycasterManager>().Raycasters()) {
        auto* g = dynamic_cast<GraphicRaycaster*>(r);
        if (!g || !g->IsActive() || (only && g != only)) continue;
        // A switched-off canvas draws nothing, so nothing on it can be hit.
        if (Canvas* c = g->TargetCanvas(); !c || !c->IsActiveAndEnabled()) continue;
        const Camera* cam = g->EventCamera();
        modules[g->GetNode()] = {g, cam, RectTransformUtility::ScreenPointToRay(cam, point)};
    }
    if (modules.empty()) return;
    const auto& canvases = Runtime::Get().Service<CanvasRegistry>().Canvases();
    WorldMatrices matrices;
    for (Graphic* g : Runtime::Get().Service<GraphicRegistry>().Graphics()) {
        if (!g->RaycastTarget() || !g->IsActive()) continue;
        Canvas* canvas = nullptr;
        const ModuleInfo* module = nullptr;
        // The nearest canvas, which gives the sorting values, may lie below the ray caster's node.
        // Each node is checked for a canvas first, because the walk ends once a ray caster is
        // found.
        for (const Node* n = g->GetNode(); n && !module; n = n->Parent()) {
            if (!canvas)
                if (auto it = canvases.find(n); it != canvases.end()) canvas = it->second;
            if (auto it = modules.find(n); it != modules.end()) module = &it->second;
        }
        if (module) TestGraphic(g, *module, canvas, point, matrices, out);
    }
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    RaycastGraphics(this, e.position, results);
}

void GraphicRaycaster::RaycastAll(Vector2 point, std::vector<RaycastResult>& results) {
    RaycastGraphics(nullptr, point, results);
}

}  // namespace engine
