// Lets a page element inside a PageScroll be tapped, long-pressed and dragged: the drag goes on to
// the scroll view and the page scroll, a press without movement becomes a click or a long touch.
#pragma once

#include "engine/core/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "framework/component/ComponentBase.h"

namespace Vornex::UI {

class PageScroll;

class PageScrollableTouchHandler : public ComponentBase {
    ENGINE_COMPONENT(PageScrollableTouchHandler)
public:
    PageScrollableTouchHandler() = default;
    PageScrollableTouchHandler(const PageScrollableTouchHandler& o)
        : ComponentBase(o), longTouchThreshold(o.longTouchThreshold) {}

    // Each emits the page scroll the element belongs to.
    engine::rx::Observable<PageScroll*> OnClickAsObservable() const {
        return onClickStream_.AsObservable();
    }
    engine::rx::Observable<PageScroll*> OnLongTouchAsObservable() const {
        return onLongTouchStream_.AsObservable();
    }

    // Seconds a still press takes to become a long touch.
    float longTouchThreshold = 1;

    bool IsTouching() const { return isTouching_; }

protected:
    void Start() override;
    void Update() override;

private:
    void OnPointerDown(engine::PointerEventData& e);
    void OnPointerUp(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);

    engine::Ref<engine::EventTrigger> eventTrigger_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<PageScroll> pageScroll_;
    bool isTouching_ = false;
    float elapsedTouchingTime_ = 0;
    engine::rx::Subject<PageScroll*> onClickStream_;
    engine::rx::Subject<PageScroll*> onLongTouchStream_;
};

}  // namespace Vornex::UI
