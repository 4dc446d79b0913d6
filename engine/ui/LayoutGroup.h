// Base of the layout groups: padding, child alignment, the children taking part, the driven
// tracker.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& o)
        : UIBehaviour(o), padding_(o.padding_), childAlignment_(o.childAlignment_) {}

    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset p) {
        padding_ = p;
        SetDirty();
    }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) {
        childAlignment_ = a;
        SetDirty();
    }

    // Collects the active children that take part (base of both calculate passes).
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
    // Queues this group's layout root for the next canvas update.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }

    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Places a child along one axis from the top-left corner; with a size it also sizes it.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    DrivenRectTransformTracker tracker_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
