#include "framework/ui/HorizontalPageScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/ui/IPageContent.h"
#include "framework/ui/PageIndicator.h"

namespace Vornex::UI {

using engine::RectTransform;
using engine::Vector2;

HorizontalPageScrollRect::HorizontalPageScrollRect(const HorizontalPageScrollRect& o)
    : PageScrollRectBase(o),
      autoPlay(o.autoPlay),
      autoPlaySpeed(o.autoPlaySpeed),
      pageIndicator_(o.pageIndicator_),
      ignoreRecycableItemsCount_(o.ignoreRecycableItemsCount_) {}

engine::Task HorizontalPageScrollRect::InitializeAsCoroutine(IPageScrollContentProvider* provider,
                                                             int instantiatablePageCount,
                                                             int defaultPageNumber) {
    RectTransform* content = Content();
    if (content)
        if (auto* fitter = content->GetNode()->GetComponent<engine::ContentSizeFitter>())
            fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    if (!content || !provider || instantiatablePageCount <= 0 || provider->NumberOfPages() <= 0)
        co_return;
    contentProvider_ = provider;
    int n = provider->NumberOfPages();
    // One page has no distance to a neighbour: it stays where it is instead of dividing by zero.
    perPage_ = n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
    instantiatablePageCount_ = std::min(instantiatablePageCount, n);
    CreatePages(instantiatablePageCount_, 1);
    currePageNumber_ = std::make_shared<engine::rx::ReactiveProperty<int>>(0);
    SetScrollContentSizeDelta();
    targetPosition_ = GetSnapPosition(0);
    co_await engine::WaitForEndOfFrame();
    if (PageIndicator* indicator = pageIndicator_.Get()) indicator->Reload(n, CurrentPage());
    co_await SetPage(defaultPageNumber);
    if (autoPlay) StartCoroutine(AutoPlay(autoPlaySpeed));
}

void HorizontalPageScrollRect::SetScrollContentSizeDelta() {
    RectTransform* content = Content();
    if (!content) return;
    Vector2 size = content->SizeDelta();
    content->SetSizeDelta({size.x + PagesLength(), size.y});
}

void HorizontalPageScrollRect::UpdateIndex() {
    int n = PageCount();
    if (n <= 0) return;
    int page = 0;
    if (perPage_ > 0) {
        // Halves go to the even neighbour.
        float at = std::nearbyint(GetNormalizedPosition(0) / perPage_);
        page = std::isfinite(at) ? static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(n - 1)))
                                 : 0;
    }
    SetCurrentPage(page);
}

Vector2 HorizontalPageScrollRect::GetSnapPosition(int page) {
    SetCurrentPage(page);
    Vector2 normalized = NormalizedPosition();
    float x = PageCount() > 1 ? static_cast<float>(page) * perPage_ : normalized.x;
    return {x, normalized.y};
}

void HorizontalPageScrollRect::SetIndicatorCurrent() {
    if (PageIndicator* indicator = pageIndicator_.Get())
        indicator->SetCurrent(std::abs(CurrentPage()));
}

void HorizontalPageScrollRect::OnEndDrag(engine::PointerEventData& e) {
    HorizontalScrollRect::OnEndDrag(e);
    StopMovement();
    SetIndicatorCurrent();
    targetPosition_ = GetSnapPosition(CurrentPage());
    isDragging_ = false;
}

void HorizontalPageScrollRect::Update() {
    if (!contentProvider_) return;
    // A single page has nowhere to glide to.
    if (!isDragging_ && perPage_ > 0 && !NearlyEqual(NormalizedPosition(), targetPosition_)) {
        Vector2 current = NormalizedPosition();
        Vector2 p = current + (targetPosition_ - current) * GlideFraction();
        SetNormalizedPosition(p.x, 0);
        SetNormalizedPosition(p.y, 1);
        if ((NormalizedPosition() - targetPosition_).Magnitude() <= snapOffset) {
            SetNormalizedPosition(targetPosition_.x, 0);
            SetNormalizedPosition(targetPosition_.y, 1);
            contentProvider_->OnEndSnap(CurrentPage());
            SetIndicatorCurrent();
        }
    }
    UpdateIndex();
    if (PageCount() > ignoreRecycableItemsCount_) {
        RecycleRight();
        RecycleLeft();
    }
}

float HorizontalPageScrollRect::PagePosition(int index) {
    if (index < 0) return 0;
    if (cachePositionList_.empty()) cachePositionList_.push_back(0);
    while (static_cast<int>(cachePositionList_.size()) <= index) {
        int i = static_cast<int>(cachePositionList_.size());
        cachePositionList_.push_back(cachePositionList_.back() + PageContentWidthByIndex(i - 1) +
                                     pageContenSpacing);
    }
    return cachePositionList_[index];
}

IPageContent* HorizontalPageScrollRect::GetCurrentItem(int index, IPageContent* recycled) {
    IPageContent* page = FillSlot(index, recycled);
    if (!page) return recycled;
    if (page != recycled) page->PageNode()->SetParent(Content()->GetNode(), false);
    page->RectTransform()->SetAnchoredPosition({PagePosition(index), 0});
    page->PageNode()->SetActive(true);
    return page;
}

void HorizontalPageScrollRect::RecycleRight() {
    if (pageContentList_.empty()) return;
    float w = PageContentWidthByIndex(CurrentPage());
    float x = Content()->AnchoredPosition().x;
    if (w > 0 && x - perFrameDiffPositionX_ < -2 * (w + pageContenSpacing)) {
        IPageContent* view = pageContentList_.front().Get();
        pageContentList_.pop_front();
        perFrameDiffPositionX_ -= w + pageContenSpacing;
        pageContentList_.push_back(
            engine::Ref(GetCurrentItem(instantiatablePageCount_ + currentIndex_, view)));
        ++currentIndex_;
    }
}

void HorizontalPageScrollRect::RecycleLeft() {
    if (pageContentList_.empty()) return;
    float w = PageContentWidthByIndex(CurrentPage() + instantiatablePageCount_ - 1);
    float x = Content()->AnchoredPosition().x;
    if (w > 0 && x - perFrameDiffPositionX_ > -(w + pageContenSpacing)) {
        IPageContent* view = pageContentList_.back().Get();
        pageContentList_.pop_back();
        --currentIndex_;
        perFrameDiffPositionX_ += PageContentWidthByIndex(currentIndex_) + pageContenSpacing;
        pageContentList_.push_front(engine::Ref(GetCurrentItem(currentIndex_, view)));
    }
}

}  // namespace Vornex::UI
