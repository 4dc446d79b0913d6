#include "engine/ui/ScrollBounds.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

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
        if (At(excess, axis) > 0) {
            At(center, axis) -= At(excess, axis) * (At(contentPivot, axis) - 0.5f);
            At(size, axis) = At(view.size, axis);
        }
}

Vector2 ScrollBounds::Offset(const ScrollBounds& view, const ScrollBounds& content, Vector2 delta,
                             bool horizontal, bool vertical) {
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = At(content.Min(), axis) + At(delta, axis);
        float hi = At(content.Max(), axis) + At(delta, axis);
        float vlo = At(view.Min(), axis), vhi = At(view.Max(), axis);
        float& out = At(offset, axis);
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
