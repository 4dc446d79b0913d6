/*
 * Converts points between screen pixels, the camera's viewport and world space, and looks up
 * cameras. Screen to world goes through the viewport, then the half extents of the view, then the
 * node's position and rotation; world to screen runs the same steps backwards, so both must work
 * out the extents alike. Nothing is cached: the screen size and the node are read again on each
 * conversion.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Cameras are drawn by the runtime's renderer.
void Camera::Awake() {
    GetNode()->GetRuntime().Service<RenderSystem>();
}

// A rect of {0.5, 0, 0.5, 1} on an 800 x 600 screen gives {400, 0, 400, 600}; the result is not
// clamped to the screen.
Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
    Rect p = PixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect p = PixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0,
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = PixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 v = ScreenToViewportPoint(screen);
    // Dividing by 360 halves the vertical angle while turning it into radians: 60 degrees at z =
    // 10 gives 10 * tan(30 degrees), about 5.77.
    float halfH = orthographic ? orthographicSize
                               : screen.z * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    float halfW = halfH * Aspect();
    Vector3 local{(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH, screen.z};
    const Node* n = GetNode();
    // The camera looks along its forward axis; scale does not apply to its view.
    return n ? n->Position() + n->Rotation() * local : local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Node* n = GetNode();
    Vector3 local = n ? n->Rotation().Inverse() * (world - n->Position()) : world;
    float halfH = orthographic ? orthographicSize
                               : local.z * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
    float halfW = halfH * Aspect();
    // A perspective point level with the camera (local.z = 0) has zero extents; it maps to the
    // viewport's centre instead of dividing by zero.
    Vector3 v{halfW != 0 ? (local.x / halfW + 1) / 2 : 0.5f,
              halfH != 0 ? (local.y / halfH + 1) / 2 : 0.5f, local.z};
    return ViewportToScreenPoint(v);
}

Vector3 Camera::Forward() const {
    const Node* n = GetNode();
    return n ? n->Rotation() * Vector3::Forward() : Vector3::Forward();
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays are parallel, so they differ only in origin; perspective rays fan out from
    // the eye.
    if (orthographic) return {nearPoint, Forward()};
    const Node* n = GetNode();
    Vector3 eye = n ? n->Position() : Vector3{};
    return {nearPoint, (nearPoint - eye).Normalized()};
}

std::vector<Camera*> Camera::AllCameras() {
    auto cams = FindObjectsOfType<Camera>();
    // The stable sort keeps cameras of equal depth in the order they were found.
    std::stable_sort(cams.begin(), cams.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

Camera* Camera::Main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->GetNode()->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace engine
