/*
 * Gathers the children a group lays out and writes their positions and sizes. The horizontal
 * calculation rebuilds the child list, derived groups store their totals for each axis, and the
 * SetChildAlongAxis overloads then place one child on one axis. Properties written this way are
 * recorded in the tracker, which is cleared at each new gathering and on disable.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Node* n = GetNode();
    for (std::size_t i = 0; i < n->ChildCount(); ++i) {
        Node* child = n->GetChild(i);
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        bool ignored = false;
        for (Component* c : child->Components())
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c);
                ig && c->IsActiveAndEnabled() && ig->IgnoreLayout())
                ignored = true;
        if (!ignored) rectChildren_.push_back(rect);
    }
    // Forgets the children driven before, so one that has left the list is no longer recorded;
    // placing a child adds it again.
    tracker_.Clear();
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnDisable() {
    tracker_.Clear();
    // Requests the rebuild directly, since the activity test in SetDirty could suppress it while
    // the group is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // Gives 0, 0.5 or 1 from left to right or top to bottom: MiddleRight is 5, so 1 across and 0.5
    // down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    Rect r = GetRectTransform()->GetRect();
    float available = axis == 0 ? r.width : r.height;
    // With width 300, content 200 and padding 10 on both sides, the surplus is 80, and centred
    // content starts at 10 + 40 = 50. Content that is too large makes it negative, so centred or
    // far-side content starts before the padding.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    tracker_.Add(this, rect,
                 DrivenTransformProperties::Anchors |
                     (axis == 0 ? DrivenTransformProperties::AnchoredPositionX |
                                      DrivenTransformProperties::SizeDeltaX
                                : DrivenTransformProperties::AnchoredPositionY |
                                      DrivenTransformProperties::SizeDeltaY));
    // Both anchors go to the parent's top left corner, so the size delta is the plain size and
    // positions count from that corner.
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 sd = rect->SizeDelta();
    (axis == 0 ? sd.x : sd.y) = size;
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->AnchoredPosition();
    Vector2 pivot = rect->Pivot();
    // The position is that of the pivot, while pos is the distance to the near edge. With pos 20,
    // size 100 and a centred pivot, x is 70 and y is -70, because y points up.
    if (axis == 0)
        ap.x = pos + size * pivot.x;
    else
        ap.y = -pos - size * (1 - pivot.y);
    rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    // This overload leaves the size to the child, so the size delta is not recorded as driven.
    tracker_.Add(this, rect,
                 DrivenTransformProperties::Anchors |
                     (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                : DrivenTransformProperties::AnchoredPositionY));
    rect->SetAnchors({0, 1}, {0, 1});
    Vector2 ap = rect->AnchoredPosition();
    Vector2 pivot = rect->Pivot();
    // Read after the anchors are joined, when the size delta stands for the child's size.
    Vector2 sd = rect->SizeDelta();
    if (axis == 0)
        ap.x = pos + sd.x * pivot.x;
    else
        ap.y = -pos - sd.y * (1 - pivot.y);
    rect->SetAnchoredPosition(ap);
}

}  // namespace engine
