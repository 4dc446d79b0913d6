#include "engine/ui/ScrollBounds.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScrollBounds ScrollBounds::OfView(const RectTransform& view) {
    Rect r = view.GetRect();
    return {r.center(), r.size()};
}

ScrollBounds ScrollBounds::OfContent(const RectTransform& view, const RectTransform* content) {
    if (!content) return {};
    Matrix4x4 toView = view.GetNode()->WorldToLocalMatrix();
    constexpr float kMax = std::numeric_limits<float>::max();
    Vector2 min{kMax, kMax};
    Vector2 max{-kMax, -kMax};
    for (Vector3 corner : content->GetWorldCorners()) {
        Vector2 p = toView.MultiplyPoint(corner).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {(min + max) * 0.5f, max - min};
}

void ScrollBounds::GrowToView(const ScrollBounds& view, Vector2 contentPivot) {
    Vector2 excess = view.size - size;
    for (int axis = 0; axis < 2; ++axis)
        if (Axis(excess, axis) > 0) {
            Axis(center, axis) -= Axis(excess, axis) * (Axis(contentPivot, axis) - 0.5f);
            Axis(size, axis) = Axis(view.size, axis);
        }
}

Vector2 ScrollBounds::Offset(const ScrollBounds& view, const ScrollBounds& content, Vector2 delta,
                             bool horizontal, bool vertical) {
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = Axis(content.Min(), axis) + Axis(delta, axis);
        float hi = Axis(content.Max(), axis) + Axis(delta, axis);
        float vlo = Axis(view.Min(), axis), vhi = Axis(view.Max(), axis);
        float& out = Axis(offset, axis);
        if (axis == 0) {
            if (lo > vlo)
                out = vlo - lo;
            else if (hi < vhi)
                out = vhi - hi;
        } else {
            if (hi < vhi)
                out = vhi - hi;
            else if (lo > vlo)
                out = vlo - lo;
        }
    }
    return offset;
}

}  // namespace engine
