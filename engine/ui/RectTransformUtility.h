// Conversions between screen points and UI rectangles, through a camera or for overlay canvases.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // Without a camera the ray runs straight along z (overlay canvases).
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // False when the ray misses the rectangle's plane (edge-on, or behind the camera).
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
