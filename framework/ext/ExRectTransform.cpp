#include "framework/ext/ExRectTransform.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

using engine::RenderMode;

template <class T>
T* ExRectTransform::Present(T* object, const char* what) {
    if (!object || object->IsDestroyed()) throw ArgumentNullError(what);
    return object;
}

namespace {
ExRectTransform::Vector3 Center(const std::array<ExRectTransform::Vector3, 4>& c) {
    return {c[0].x + (c[3].x - c[0].x) * 0.5f, c[0].y + (c[1].y - c[0].y) * 0.5f, 0};
}
}  // namespace

std::array<ExRectTransform::Vector3, 4> ExRectTransform::GetWorldCorners(
    const RectTransform* rect) {
    return Present(rect, "rectTransform")->GetWorldCorners();
}

std::array<ExRectTransform::Vector3, 4> ExRectTransform::GetLocalCorners(
    const RectTransform* rect) {
    return Present(rect, "rectTransform")->GetLocalCorners();
}

ExRectTransform::Vector3 ExRectTransform::WorldCenterPosition(const RectTransform* rect) {
    return Center(GetWorldCorners(rect));
}

ExRectTransform::Vector3 ExRectTransform::LocalCenterPosition(const RectTransform* rect) {
    return Center(GetLocalCorners(rect));
}

void ExRectTransform::SetLocalPositionByPointerEventData(RectTransform* rect,
                                                         const engine::PointerEventData& eventData,
                                                         const engine::Canvas* canvas) {
    Present(rect, "rectTransform");
    Present(canvas, "canvas");
    RenderMode mode = canvas->GetRenderMode();
    if (mode != RenderMode::ScreenSpaceOverlay && mode != RenderMode::ScreenSpaceCamera &&
        mode != RenderMode::WorldSpace)
        return;
    // Screen pixels are not world units on a camera or world canvas: the ray through the pointer
    // is met with the rectangle's plane, and the hit is expressed in the parent's space, which is
    // where a local position lives.
    const engine::Camera* camera =
        mode == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->EventCamera();
    Vector3 world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position,
                                                                          camera, world))
        return;  // jumping to the origin would be worse than staying put
    engine::Node* node = rect->GetNode();
    const engine::Node* parent = node->Parent();
    Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    if (mode == RenderMode::ScreenSpaceOverlay) local.z = node->LocalPosition().z;
    node->SetLocalPosition(local);
}

void ExRectTransform::SetParent(RectTransform* rect, engine::Node* parent,
                                Vector2 anchoredPosition) {
    Present(rect, "rectTransform");
    rect->GetNode()->SetParent(Present(parent, "parent"), true);
    rect->SetAnchoredPosition(anchoredPosition);
}

ExRectTransform::Vector2 ExRectTransform::GetScreenScale(const engine::CanvasScaler* scaler) {
    if (!scaler || scaler->IsDestroyed()) return {1, 1};
    Vector2 reference = scaler->ReferenceResolution();
    return {reference.x / static_cast<float>(engine::Screen::Width()),
            reference.y / static_cast<float>(engine::Screen::Height())};
}

}  // namespace Vornex
