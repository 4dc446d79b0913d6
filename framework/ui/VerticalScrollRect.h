// A scroll view that moves its content along y only.
#pragma once

#include "framework/ui/OneAxisScrollRect.h"

namespace Vornex::UI {

// Binds OneAxisScrollRect to the y axis and gives its single scrollbar vertical names. The
// accessors forward to the base, so both sets of names change the same state.
class VerticalScrollRect : public OneAxisScrollRect {
    ENGINE_COMPONENT(VerticalScrollRect)
public:
    // The argument is the axis index, 1 for y.
    VerticalScrollRect() : OneAxisScrollRect(1) {}
    VerticalScrollRect(const VerticalScrollRect& other) = default;

    engine::Scrollbar* VerticalScrollbar() const { return Scrollbar(); }
    void SetVerticalScrollbar(engine::Scrollbar* bar) { SetScrollbar(bar); }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return GetScrollbarVisibility(); }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility v) { SetScrollbarVisibility(v); }
    float VerticalScrollbarSpacing() const { return ScrollbarSpacing(); }
    void SetVerticalScrollbarSpacing(float v) { SetScrollbarSpacing(v); }

    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }

protected:
    bool SnapSlowElasticSpeed() const override { return false; }
    bool ForcePermanentBarVisible() const override { return false; }

private:
    // The only state added here; flexibleWidth() returns -1 until SetFlexibleWidth replaces it.
    float flexibleWidth_ = -1;
};

}  // namespace Vornex::UI
