// A scroll view that moves its content along x only, measuring the drag start in its touch rect.
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/ui/OneAxisScrollRect.h"

namespace Vornex::UI {

class HorizontalScrollRect : public OneAxisScrollRect {
    ENGINE_COMPONENT(HorizontalScrollRect)
public:
    HorizontalScrollRect() : OneAxisScrollRect(0) {}
    HorizontalScrollRect(const HorizontalScrollRect& other) = default;

    // The drag's start point is measured here; it shares the view rectangle's local frame.
    engine::RectTransform* TouchableViewRect() const { return touchableViewRect_.Get(); }
    void SetTouchableViewRect(engine::RectTransform* rect) {
        touchableViewRect_ = engine::Ref(rect);
    }

    const ValueChanged& OnValueChanged() const { return GetOnValueChanged(); }

    engine::Scrollbar* HorizontalScrollbar() const { return Scrollbar(); }
    void SetHorizontalScrollbar(engine::Scrollbar* bar) { SetScrollbar(bar); }
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return GetScrollbarVisibility(); }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility v) { SetScrollbarVisibility(v); }
    float HorizontalScrollbarSpacing() const { return ScrollbarSpacing(); }
    void SetHorizontalScrollbarSpacing(float v) { SetScrollbarSpacing(v); }

    // The content's row layout, looked up once.
    engine::HorizontalLayoutGroup* GetHorizontalLayoutGroup();

    void RemapReferences(const engine::CloneMap& map) override {
        OneAxisScrollRect::RemapReferences(map);
        map.Remap(touchableViewRect_);
    }

protected:
    // Without a touch rect the view itself: a missing rect must not make the content jump.
    engine::RectTransform* DragStartRect() const override {
        engine::RectTransform* touch = touchableViewRect_.Get();
        return touch ? touch : ViewRect();
    }
    bool SnapSlowElasticSpeed() const override { return true; }
    bool ForcePermanentBarVisible() const override { return true; }

private:
    engine::Ref<engine::RectTransform> touchableViewRect_;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup_;
    bool layoutGroupLooked_ = false;
};

}  // namespace Vornex::UI
