// Sizes its own rectangle to the minimum or preferred size its layout components report.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A fitter with both axes unconstrained registers with its tracker but never changes the size.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    // Chosen per axis: the width can follow the preferred size while the height stays free.
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    // Marks the layout even when the mode is unchanged, as there is no equality test.
    void SetHorizontalFit(FitMode m) {
        horizontalFit_ = m;
        SetDirty();
    }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m) {
        verticalFit_ = m;
        SetDirty();
    }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    // Any resize of the rectangle asks for a new fit, because a new width can change the height
    // the content needs.
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void HandleSelfFittingAlongAxis(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    // Holds what the fitter currently drives; it is rebuilt on each horizontal step and emptied on
    // disable.
    DrivenRectTransformTracker tracker_;
};

// Overrides the layout answers of its node, or takes it out of its parent's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool IgnoreLayout() const override { return ignoreLayout_; }
    // The parent's layout has to run again, since the siblings may gain or lose the space this
    // node took.
    void SetIgnoreLayout(bool v) {
        ignoreLayout_ = v;
        SetDirty();
    }
    void SetMinWidth(float v) {
        minWidth_ = v;
        SetDirty();
    }
    void SetMinHeight(float v) {
        minHeight_ = v;
        SetDirty();
    }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        SetDirty();
    }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        SetDirty();
    }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        SetDirty();
    }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        SetDirty();
    }
    void SetLayoutPriority(int v) {
        priority_ = v;
        SetDirty();
    }

    // Nothing to compute: the answers are the stored values, so both calculation steps stay empty.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority_; }

protected:
    void OnEnable() override { SetDirty(); }
    // Passes true because the component may already count as inactive here, and the plain call
    // would then drop the request and leave the old sizes in place.
    void OnDisable() override { SetDirty(true); }

private:
    // With the default argument an inactive element marks nothing; its values are still stored,
    // and OnEnable requests the rebuild later.
    void SetDirty(bool evenIfInactive = false);

    bool ignoreLayout_ = false;
    // The getters return these unchanged, so an untouched value reports -1, which stays distinct
    // from a requested size of 0.
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace engine
