// Shortcuts over UI rectangles: corners and centres, moving to the pointer, re-parenting, and the
// canvas scaler's screen scale.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"

namespace Vornex {

class ExRectTransform {
public:
    ExRectTransform() = delete;
    using RectTransform = engine::RectTransform;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // Bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector3, 4> GetWorldCorners(const RectTransform* rect);
    static std::array<Vector3, 4> GetLocalCorners(const RectTransform* rect);
    // Half way along the bottom edge and up the left edge; z is always 0.
    static Vector3 WorldCenterPosition(const RectTransform* rect);
    static Vector3 LocalCenterPosition(const RectTransform* rect);

    // Puts the rectangle's pivot under the pointer, on the rectangle's own plane, read through
    // the canvas's camera. An overlay canvas keeps the local z. A pointer whose ray misses that
    // plane leaves the rectangle where it is.
    static void SetLocalPositionByPointerEventData(RectTransform* rect,
                                                   const engine::PointerEventData& eventData,
                                                   const engine::Canvas* canvas);

    // Re-parents keeping the world position, then sets the anchored position.
    static void SetParent(RectTransform* rect, engine::Node* parent, Vector2 anchoredPosition);

    // Reference resolution over the screen's pixels, per axis; (1, 1) without a scaler.
    static Vector2 GetScreenScale(const engine::CanvasScaler* scaler);

private:
    template <class T>
    static T* Present(T* object, const char* what);
};

}  // namespace Vornex
