/*
 * Lays children out in one row or column. CalcAlongAxis adds up minimum, preferred and flexible
 * sizes, and SetChildrenAlongAxis later shares out the real size using those totals, so it must
 * run after the calculation for the same axis. Both ask GetChildSizes for each child with the same
 * switches, which keeps the totals and the placed sizes consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so its cell does not shrink below it.
    if (!controlSize) {
        Vector2 sd = child->SizeDelta();
        min = axis == 0 ? sd.x : sd.y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(*child, axis);
        preferred = LayoutUtility::GetPreferredSize(*child, axis);
        flexible = LayoutUtility::GetFlexibleSize(*child, axis);
    }
    // Gives every child a share of the spare room. An uncontrolled child gets only a larger cell,
    // not a larger size.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for the axis across the stacking direction: axis 0 of a vertical group or axis 1 of a
    // horizontal one.
    bool alongOther = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        // Across, the largest child decides; along, sizes add up. Children of 50 and 70 with
        // padding 10 and spacing 5 give 80 across and 10 + 55 + 75 - 5 = 135 along.
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Takes off the gap counted after the last child. An empty group has none and stays at its
    // padding.
    if (!alongOther && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = GetRectTransform()->GetRect();
    float size = axis == 0 ? r.width : r.height;
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? forceExpandWidth_ : forceExpandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    // Reversing works on a copy, because rectChildren_ is used again by other passes.
    std::vector<RectTransform*> children = rectChildren_;
    if (reverse_) std::reverse(children.begin(), children.end());
    float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());

    if (alongOther) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // A child without flexible size stops at its preferred size, a flexible one fills the
            // inner space. With inner 200, minimum 50 and preferred 120 the result is 120, or 200
            // if flexible. The inner max keeps the upper bound from falling below the minimum.
            float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                Vector2 sd = child->SizeDelta();
                // The child keeps its size and is aligned inside its cell.
                float offsetInCell = (required - (axis == 0 ? sd.x : sd.y)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexMultiplier = 0;
    // Room left beyond the preferred total. Without flexible children it moves the whole block by
    // the alignment; otherwise it is split by weight: 100 spare over a flexible total of 4 adds 25
    // per unit.
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        if (totalFlexible_[axis] == 0)
            pos = GetStartOffset(axis, totalPreferred_[axis] - padding);
        else if (totalFlexible_[axis] > 0)
            flexMultiplier = surplus / totalFlexible_[axis];
    }
    // Places every child equally far between minimum and preferred. Size 150 between totals of 100
    // and 200 gives 0.5. Equal totals are skipped, as they would divide by zero.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp =
            math::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize =
            math::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            Vector2 sd = child->SizeDelta();
            float offsetInCell = (childSize - (axis == 0 ? sd.x : sd.y)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children keep to
        // their cells.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
