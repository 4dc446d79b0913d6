// A vertical scroll view over a grid of page-high cells that settles on whole pages after a drag;
// a flick of a few pixels is enough to turn the page.
#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace Vornex::UI {

class PageScrollVertical : public engine::ScrollRect {
    ENGINE_COMPONENT(PageScrollVertical)
public:
    // The last frame's movement, in pixels, that turns the page without crossing its middle.
    static constexpr float SnapOffset = 5.0f;

    PageScrollVertical() = default;
    PageScrollVertical(const PageScrollVertical& o) : engine::ScrollRect(o) {}

    void OnEndDrag(engine::PointerEventData& e) override;

    // Pages laid out by hand (no grid): page p sits at p * height + offset on the content.
    void SetPages(float height, float offset);
    float PageHeight() const { return pageHeight_; }
    float PageOffset() const { return pageOffset_; }
    int PageIndex() const { return pageIndex_; }

protected:
    void Awake() override;

private:
    float pageHeight_ = 0;
    float pageOffset_ = 0;
    int pageIndex_ = 0;
    std::shared_ptr<engine::Tween> tween_;
};

}  // namespace Vornex::UI
