// A vertical pager: one live view per page, snapping to the nearest page once a drag has slowed.
#pragma once

#include "engine/rx/Disposable.h"
#include "framework/ui/PageScrollRectBase.h"

namespace Vornex::UI {

class VerticalPageScrollRect : public PageScrollRectBase<VerticalScrollRect> {
    ENGINE_COMPONENT(VerticalPageScrollRect)
public:
    VerticalPageScrollRect() : PageScrollRectBase(0) {}
    VerticalPageScrollRect(const VerticalPageScrollRect& o)
        : PageScrollRectBase(o), snapable(o.snapable), snapableVelocity(o.snapableVelocity) {}

    engine::Task InitializeAsCoroutine(IPageScrollContentProvider* contentProvider,
                                       int defaultPageNumber);
    // Absent before initialisation.
    engine::rx::ReactiveProperty<int>* CurrentPageNumber() const { return currePageNumber_.get(); }

    void StartAutoPlay(float autoPlaySpeed);
    void StopAutoPlay();
    // Refills the views from the current page on and sizes the content again; views past the
    // last page are hidden.
    void Reflesh();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Settings: snap at once on release, or only once the upward speed has dropped to this.
    bool snapable = false;
    float snapableVelocity = 20;

    // Heights are read from the templates in mirrored order.
    float PageContentHeightByIndex(int index) const {
        return ProviderPageSize(PageCount() - 1 - index);
    }

protected:
    void Update() override;
    float PageSizeByIndex(int index) const override { return PageContentHeightByIndex(index); }
    engine::Vector2 GetSnapPosition(int page) override;

private:
    void SetScrollContentSizeDelta();
    void SnapToCurrentPage();
    engine::Task SnapWhenSlow();

    engine::TaskHandle snapWait_;
    engine::TaskHandle autoPlay_;
    engine::rx::Disposable pageSubscription_;
};

}  // namespace Vornex::UI
