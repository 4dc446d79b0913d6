#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 p) {
    if (camera) return camera->ScreenPointToRay(p);
    return {{p.x, p.y, -100.0f}, Vector3::Forward()};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 p,
                                                              const Camera* camera,
                                                              Vector3& world) {
    world = {};
    Node* n = rect.GetNode();
    Ray ray = ScreenPointToRay(camera, p);
    Vector3 normal = n->Rotation() * Vector3{0, 0, -1};
    Vector3 origin = n->Position();
    float denom = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    // An overlay ray is a line through the screen; a camera only sees what is in front of it.
    if (camera && t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 p,
                                                              const Camera* camera,
                                                              Vector2& local) {
    local = {};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, p, camera, world)) return false;
    local = rect.GetNode()->InverseTransformPoint(world).XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 p,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, p, camera, local)) return false;
    Rect r = rect.GetRect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 w) {
    if (!camera) return w.XY();
    return camera->WorldToScreenPoint(w).XY();
}

}  // namespace engine
