#include "engine/ui/BaseRaycaster.h"

#include <climits>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/RuntimeLocal.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void BaseRaycaster::OnEnable() {
    RaycasterManager::Instance().Add(this);
}

void BaseRaycaster::OnDisable() {
    if (auto* m = RuntimeLocal<RaycasterManager>::FindCurrent()) m->Remove(this);
}

RaycasterManager& RaycasterManager::Instance() {
    return RuntimeLocal<RaycasterManager>::Current();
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

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* c = TargetCanvas();
    if (c && c->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return c->SortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* c = TargetCanvas();
    if (c && c->GetRenderMode() == RenderMode::ScreenSpaceOverlay)
        return static_cast<int>(c->RootCanvas()->RenderOrder());
    return INT_MIN;
}

namespace {

struct Walk {
    GraphicRaycaster* module;
    const Camera* camera;
    Ray ray;
    Vector2 point;
    bool ignoreReversed;
    std::vector<RaycastResult>* out;
    int depth = 0;

    // World matrices are carried down the tree so each node costs one multiply.
    void Visit(Node* n, const Matrix4x4& parentWorld, Canvas* canvas, bool isRoot) {
        if (!n->ActiveInHierarchy()) return;
        if (!isRoot)
            if (auto* other = n->GetComponent<GraphicRaycaster>();
                other && other->IsActiveAndEnabled())
                return;
        if (auto* c = n->GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) canvas = c;
        Matrix4x4 world =
            parentWorld * Matrix4x4::TRS(n->LocalPosition(), n->LocalRotation(), n->LocalScale());
        ++depth;
        if (Graphic* g = n->GetComponent<Graphic>(); g && g->RaycastTarget() && g->IsActive())
            Test(g, world, canvas);
        for (std::size_t i = 0; i < n->ChildCount(); ++i)
            Visit(n->GetChild(i), world, canvas, false);
    }

    void Test(Graphic* g, const Matrix4x4& world, Canvas* canvas) {
        Vector3 normal = world.MultiplyVector({0, 0, -1});
        Vector3 origin = world.MultiplyPoint({0, 0, 0});
        if (ignoreReversed) {
            Vector3 forward = camera ? camera->Forward() : Vector3::Forward();
            if (Vector3::Dot(forward, -normal) <= 0) return;
        }
        float denom = Vector3::Dot(ray.direction, normal);
        if (std::fabs(denom) < 1e-9f) return;
        float t = Vector3::Dot(origin - ray.origin, normal) / denom;
        if (camera && t < 0) return;
        Vector3 hit = ray.GetPoint(t);
        Vector2 local = world.Inverse().MultiplyPoint(hit).XY();
        Rect r = g->GetRectTransform()->GetRect();
        if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax())
            return;
        if (!g->IsRaycastLocationValid(point, camera) || !g->PassesRaycastFilters(point, camera))
            return;
        RaycastResult res;
        res.node = Ref<Node>(g->GetNode());
        res.module = module;
        res.distance = camera ? t : 0;
        res.depth = depth;
        res.sortingLayer = canvas ? canvas->SortingLayerID() : 0;
        res.sortingOrder = canvas ? canvas->SortingOrder() : 0;
        res.worldPosition = hit;
        res.screenPosition = point;
        out->push_back(res);
    }
};

void RaycastModule(GraphicRaycaster* module, Vector2 point, std::vector<RaycastResult>& out) {
    Node* root = module->GetNode();
    if (!root || !module->IsActive()) return;
    const Camera* cam = module->EventCamera();
    Walk w{module,
           cam,
           RectTransformUtility::ScreenPointToRay(cam, point),
           point,
           module->IgnoreReversedGraphics(),
           &out};
    Matrix4x4 parentWorld =
        root->Parent() ? root->Parent()->LocalToWorldMatrix() : Matrix4x4::Identity();
    w.Visit(root, parentWorld, module->TargetCanvas(), true);
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    RaycastModule(this, e.position, results);
}

void GraphicRaycaster::RaycastAll(Vector2 point, std::vector<RaycastResult>& results) {
    auto modules = RaycasterManager::Instance().Raycasters();
    for (BaseRaycaster* m : modules)
        if (auto* g = dynamic_cast<GraphicRaycaster*>(m)) RaycastModule(g, point, results);
}

}  // namespace engine
