// The view and content boxes a scroll view keeps its content inside, in the view's local space.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// The x (axis 0) or y (axis 1) part of a vector, for code written once for both axes.
inline float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

struct ScrollBounds {
    Vector2 center, size;
    Vector2 Min() const { return center - size * 0.5f; }
    Vector2 Max() const { return center + size * 0.5f; }
    bool operator==(const ScrollBounds&) const = default;

    // The view's own rectangle.
    static ScrollBounds OfView(const RectTransform& view);
    // The box around the content's four corners, seen from the view; empty without a content.
    static ScrollBounds OfContent(const RectTransform& view, const RectTransform* content);
    // A content smaller than the view counts as the view's size, grown away from its pivot.
    void GrowToView(const ScrollBounds& view, Vector2 contentPivot);
    // What brings the content, moved by delta, back to the view's edges on the axes that scroll:
    // horizontally the left edge wins, vertically the top edge.
    static Vector2 Offset(const ScrollBounds& view, const ScrollBounds& content, Vector2 delta,
                          bool horizontal, bool vertical);
};

}  // namespace engine
