// What the horizontal and vertical pagers share: settings, the provider's pages, the glide step,
// page commands and auto play, for either one-axis scroll rect.
#pragma once

#include <deque>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/task/Task.h"
#include "framework/ui/HorizontalScrollRect.h"
#include "framework/ui/IPageScrollContentProvider.h"
#include "framework/ui/VerticalScrollRect.h"

namespace Vornex::UI {

class IPageContent;

template <class ScrollBase>
class PageScrollRectBase : public ScrollBase {
public:
    engine::Task SetPage(int newPageNumber);
    engine::Task NextPage();
    engine::Task PrevPage();

    void OnBeginDrag(engine::PointerEventData& e) override;

    // Settings.
    float scrollSmoothness = 10;
    float snapOffset = 0.009f;
    engine::AnimationCurve scrollAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float pageContenSpacing;

    // State, for screens and tests.
    engine::Vector2 TargetPosition() const { return targetPosition_; }
    const std::deque<engine::Ref<IPageContent>>& PageContentList() const {
        return pageContentList_;
    }
    int CurrentPage() const { return currePageNumber_ ? currePageNumber_->Value() : 0; }
    bool IsPageDragging() const { return isDragging_; }

protected:
    explicit PageScrollRectBase(float spacing) : pageContenSpacing(spacing) {}
    PageScrollRectBase(const PageScrollRectBase& o);

    int PageCount() const;
    // The page's size along the scroll axis; each pager decides which template it reads.
    virtual float PageSizeByIndex(int index) const = 0;
    // Size along the axis of the provider's rectangle for the index, clamped to the pages.
    float ProviderPageSize(int index) const;
    // Sum of size and spacing over every page, less one spacing.
    float PagesLength() const;
    // The fraction of the remaining way one frame's glide covers.
    float GlideFraction() const;
    // Creates count live views under the content, placed along the axis from the first page's
    // offset; sign is the direction the pages run in.
    void CreatePages(int count, float sign);

    // The provider's view for a page in range, not yet shown; past either end the recycled view
    // is hidden and null is returned.
    IPageContent* FillSlot(int index, IPageContent* recycled);

    void SetCurrentPage(int page);
    virtual engine::Vector2 GetSnapPosition(int page) = 0;
    // After a page command retargets the glide.
    virtual void OnRetarget() {}
    void RetargetTo(int page);
    virtual bool KeepAutoPlaying() const { return CurrentPage() <= PageCount() - 1; }
    engine::Task AutoPlay(float interval);

    IPageScrollContentProvider* contentProvider_ = nullptr;
    engine::Vector2 targetPosition_;
    std::deque<engine::Ref<IPageContent>> pageContentList_;
    float firstPageOffset_ = 0;
    bool isDragging_ = false;
    int instantiatablePageCount_ = 0;
    std::shared_ptr<engine::rx::ReactiveProperty<int>> currePageNumber_;
};

extern template class PageScrollRectBase<HorizontalScrollRect>;
extern template class PageScrollRectBase<VerticalScrollRect>;

}  // namespace Vornex::UI
