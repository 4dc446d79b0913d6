// A horizontal pager: recycled page views, snapping to the nearest page, auto play, page dots.
#pragma once

#include <vector>

#include "framework/ui/PageScrollRectBase.h"

namespace Vornex::UI {

class IPageContent;
class PageIndicator;

class HorizontalPageScrollRect : public PageScrollRectBase<HorizontalScrollRect> {
    ENGINE_COMPONENT(HorizontalPageScrollRect)
public:
    HorizontalPageScrollRect() : PageScrollRectBase(10) {}
    HorizontalPageScrollRect(const HorizontalPageScrollRect& o);

    engine::Task InitializeAsCoroutine(IPageScrollContentProvider* contentProvider,
                                       int instantiatablePageCount, int defaultPageNumber);
    // Absent before initialisation.
    engine::rx::ReactiveProperty<int>* CurrePageNumber() const { return currePageNumber_.get(); }
    HorizontalPageScrollRect& SetIgonoreRecycleItemsCount(int count) {
        ignoreRecycableItemsCount_ = count;
        return *this;
    }

    void OnEndDrag(engine::PointerEventData& e) override;

    // Settings.
    PageIndicator* GetPageIndicator() const { return pageIndicator_.Get(); }
    void SetPageIndicator(PageIndicator* p) { pageIndicator_ = engine::Ref(p); }
    bool autoPlay = false;
    float autoPlaySpeed = 1;

    // State, for screens and tests.
    float PerPage() const { return perPage_; }
    int CurrentIndex() const { return currentIndex_; }
    float PageContentWidthByIndex(int index) const { return ProviderPageSize(index); }

    void RemapReferences(const engine::CloneMap& map) override {
        PageScrollRectBase::RemapReferences(map);
        map.Remap(pageIndicator_);
    }

protected:
    void Update() override;
    float PageSizeByIndex(int index) const override { return ProviderPageSize(index); }
    engine::Vector2 GetSnapPosition(int page) override;
    void OnRetarget() override { SetIndicatorCurrent(); }
    bool KeepAutoPlaying() const override {
        return autoPlay || PageScrollRectBase::KeepAutoPlaying();
    }

private:
    void UpdateIndex();
    void SetScrollContentSizeDelta();
    float PagePosition(int index);
    IPageContent* GetCurrentItem(int index, IPageContent* recycled);
    void RecycleRight();
    void RecycleLeft();
    void SetIndicatorCurrent();

    engine::Ref<PageIndicator> pageIndicator_;
    float perPage_ = 0;
    float perFrameDiffPositionX_ = 0;
    int ignoreRecycableItemsCount_ = 2;
    int currentIndex_ = 0;
    std::vector<float> cachePositionList_;
};

}  // namespace Vornex::UI
