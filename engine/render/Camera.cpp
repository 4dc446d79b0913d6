#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace engine {

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}

Vector2 Camera::HalfExtents(float d) const {
    float aspect = static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
    float halfH =
        orthographic_ ? orthographicSize_ : d * std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
    return {halfH * aspect, halfH};
}

Vector3 Camera::Forward() const {
    return GetNode()->Rotation() * Vector3::Forward();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    Vector2 half = HalfExtents(s.z);
    float nx = (s.x / PixelWidth()) * 2 - 1;
    float ny = (s.y / PixelHeight()) * 2 - 1;
    return GetNode()->TransformPoint({nx * half.x, ny * half.y, s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    // Camera space without the node's scale: position and rotation only.
    Vector3 local = GetNode()->Rotation().Inverse() * (w - GetNode()->Position());
    Vector2 half = HalfExtents(local.z);
    float nx = half.x != 0 ? local.x / half.x : 0;
    float ny = half.y != 0 ? local.y / half.y : 0;
    return {(nx + 1) * 0.5f * PixelWidth(), (ny + 1) * 0.5f * PixelHeight(), local.z};
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
    Node* n = GetNode();
    Quaternion rot = n->Rotation();
    if (orthographic_) {
        Vector2 half = HalfExtents(near_);
        float nx = (s.x / PixelWidth()) * 2 - 1;
        float ny = (s.y / PixelHeight()) * 2 - 1;
        Vector3 origin = n->Position() + rot * Vector3{nx * half.x, ny * half.y, near_};
        return {origin, rot * Vector3::Forward()};
    }
    Vector2 half = HalfExtents(1);
    float nx = (s.x / PixelWidth()) * 2 - 1;
    float ny = (s.y / PixelHeight()) * 2 - 1;
    Vector3 dir = (rot * Vector3{nx * half.x, ny * half.y, 1}).Normalized();
    return {n->Position() + dir * near_, dir};
}

Camera* Camera::Main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->GetNode()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    return FindObjectsOfType<Camera>();
}

}  // namespace engine
