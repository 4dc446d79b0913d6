// A horizontal pager: recycled page views, snapping to the nearest page, auto play, page dots.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "framework/ui/HorizontalScrollRect.h"
#include "framework/ui/IPageScrollContentProvider.h"

namespace Vornex::UI {

class PageContent;
class PageIndicator;

class HorizontalPageScrollRect : public HorizontalScrollRect {
    ENGINE_COMPONENT(HorizontalPageScrollRect)
public:
    HorizontalPageScrollRect() = default;
    HorizontalPageScrollRect(const HorizontalPageScrollRect& o);

    engine::Task InitializeAsCoroutine(IPageScrollContentProvider* contentProvider,
                                       int instantiatablePageCount, int defaultPageNumber);
    // Absent before initialisation.
    engine::rx::ReactiveProperty<int>* CurrePageNumber() const { return currePageNumber_.get(); }
    HorizontalPageScrollRect& SetIgonoreRecycleItemsCount(int count) {
        ignoreRecycableItemsCount_ = count;
        return *this;
    }

    engine::Task SetPage(int newPageNumber);
    engine::Task NextPage();
    engine::Task PrevPage();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Settings.
    PageIndicator* GetPageIndicator() const { return pageIndicator_.Get(); }
    void SetPageIndicator(PageIndicator* p) { pageIndicator_ = engine::Ref(p); }
    float scrollSmoothness = 10;
    float snapOffset = 0.009f;
    engine::AnimationCurve scrollAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float pageContenSpacing = 10;
    bool autoPlay = false;
    float autoPlaySpeed = 1;

    // State, for screens and tests.
    engine::Vector2 TargetPosition() const { return targetPosition_; }
    float PerPage() const { return perPage_; }
    int CurrentIndex() const { return currentIndex_; }
    const std::deque<engine::Ref<PageContent>>& PageContentList() const { return pageContentList_; }
    float PageContentWidthByIndex(int index) const;
    int CurrentPage() const { return currePageNumber_ ? currePageNumber_->Value() : 0; }

    void RemapReferences(const engine::CloneMap& map) override {
        HorizontalScrollRect::RemapReferences(map);
        map.Remap(pageIndicator_);
    }

protected:
    void Update() override;

private:
    int PageCount() const;
    void UpdateIndex();
    engine::Vector2 GetSnapPosition(int page);
    void SetCurrentPage(int page);
    void SetScrollContentSizeDelta();
    float PagePosition(int index);
    PageContent* GetCurrentItem(int index, PageContent* recycled);
    void RecycleRight();
    void RecycleLeft();
    void RetargetTo(int page);
    void SetIndicatorCurrent();
    engine::Task AutoPlay();

    IPageScrollContentProvider* contentProvider_ = nullptr;
    engine::Ref<PageIndicator> pageIndicator_;
    engine::Vector2 targetPosition_;
    std::deque<engine::Ref<PageContent>> pageContentList_;
    float pageWidthWithoutSpacing_ = 0;
    float perPage_ = 0;
    bool isDragging_ = false;
    float perFrameDiffPositionX_ = 0;
    int instantiatablePageCount_ = 0;
    int ignoreRecycableItemsCount_ = 2;
    std::shared_ptr<engine::rx::ReactiveProperty<int>> currePageNumber_;
    int currentIndex_ = 0;
    std::vector<float> cachePositionList_;
};

}  // namespace Vornex::UI
