/*
 * Fits a rectangle to the size reported for it by LayoutUtility, one axis at a time, and records
 * the sizes it drives in a tracker. Changes only mark the layout for rebuild; the resizing happens
 * when the layout pass calls the two SetLayout methods, horizontal first.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnDisable() {
    tracker_.Clear();
    // Marked without the IsActive test that SetDirty makes, so that the layout is redone once the
    // fitter stops driving the size.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::SetLayoutHorizontal() {
    // Clears the records of both axes, and the vertical step then adds to them, so calling the two
    // in reverse order would lose the vertical record.
    tracker_.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFittingAlongAxis(1);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rect = GetRectTransform();
    if (fit == FitMode::Unconstrained) {
        tracker_.Add(this, rect, DrivenTransformProperties::None);
        return;
    }
    tracker_.Add(
        this, rect,
        axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                         : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void LayoutElement::SetDirty(bool evenIfInactive) {
    if (!GetNode() || (!evenIfInactive && !IsActive())) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
