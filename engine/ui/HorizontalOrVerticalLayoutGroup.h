// Row and column layout groups: children side by side with spacing, sized by their layout answers.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Shares one pair of axis routines between the row and the column group, which differ in the
// isVertical flag they pass while axis runs over 0 for horizontal and 1 for vertical. Calculation
// has to start with the horizontal pass, because that pass gathers the children the later ones
// work on. The setters store a value and mark the layout dirty, so new settings take effect at the
// next rebuild.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        // There is no test for an equal value here, so setting the same spacing again still
        // requests a rebuild if the group is active.
        SetDirty();
    }
    bool ChildForceExpandWidth() const { return forceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) {
        forceExpandWidth_ = v;
        SetDirty();
    }
    bool ChildForceExpandHeight() const { return forceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) {
        forceExpandHeight_ = v;
        SetDirty();
    }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v) {
        controlWidth_ = v;
        SetDirty();
    }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v) {
        controlHeight_ = v;
        SetDirty();
    }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) {
        reverse_ = v;
        SetDirty();
    }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpandWidth_ = true;
    bool forceExpandHeight_ = true;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        // The base call must come first: it refills the child list and clears the driven-property
        // tracker. Without it the sums would use the children of an earlier rebuild.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    // Does not gather children again; it relies on the list left by the horizontal calculation.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
