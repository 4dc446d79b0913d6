/*
 * Gives every page a view, then moves the content toward targetPosition_ each frame and rounds its
 * position to the current page. InitializeAsCoroutine has to run first, as Update and Reflesh
 * return until it has stored a provider. Releasing a drag leads to SnapToCurrentPage, directly or
 * through SnapWhenSlow, and that sets the new target and clears isDragging_ so that Update glides
 * again.
 */
#include "framework/ui/VerticalPageScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/ui/IPageContent.h"

namespace Vornex::UI {

using engine::RectTransform;
using engine::Vector2;

engine::Task VerticalPageScrollRect::InitializeAsCoroutine(IPageScrollContentProvider* provider,
                                                           int defaultPageNumber) {
    RectTransform* content = Content();
    // A fitter still driving the vertical axis would overwrite the height set by
    // SetScrollContentSizeDelta. It is released even when the checks below end the call.
    if (content)
        if (auto* fitter = content->GetNode()->GetComponent<engine::ContentSizeFitter>())
            fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    if (!content || !provider || provider->NumberOfPages() < 1 || defaultPageNumber < 0) co_return;
    contentProvider_ = provider;
    int n = provider->NumberOfPages();
    instantiatablePageCount_ = n;
    SetScrollContentSizeDelta();
    CreatePages(n, -1);
    currePageNumber_ = std::make_shared<engine::rx::ReactiveProperty<int>>(0);
    targetPosition_ = GetSnapPosition(0);
    // OnEndSnap follows notifications of the page number, not the moment when the glide in Update
    // reaches its target.
    pageSubscription_ = currePageNumber_->Subscribe([this](int page) {
        if (contentProvider_) contentProvider_->OnEndSnap(page);
    });
    co_await engine::WaitForEndOfFrame();
    co_await SetPage(std::min(defaultPageNumber, n));
}

void VerticalPageScrollRect::SetScrollContentSizeDelta() {
    RectTransform* content = Content();
    if (!content) return;
    Vector2 size = content->SizeDelta();
    content->SetSizeDelta({size.x, size.y + PagesLength() + 4 * PageContentHeightByIndex(0)});
}

// Keeps x and spaces the pages evenly by the height at index 0: with a height of 1000 and a
// spacing of 20, page 2 sits at y = 2040.
Vector2 VerticalPageScrollRect::GetSnapPosition(int page) {
    return {Content()->AnchoredPosition().x,
            static_cast<float>(page) * (PageContentHeightByIndex(0) + pageContenSpacing)};
}

void VerticalPageScrollRect::StartAutoPlay(float autoPlaySpeed) {
    // One run at a time, so StopAutoPlay always reaches the one that advances.
    StopAutoPlay();
    autoPlay_ = StartCoroutine(AutoPlay(autoPlaySpeed));
}

void VerticalPageScrollRect::StopAutoPlay() {
    StopCoroutine(autoPlay_);
}

void VerticalPageScrollRect::Reflesh() {
    if (!contentProvider_) return;
    for (int i = 0; i < static_cast<int>(pageContentList_.size()); ++i) {
        // Each pop is matched by one push, so the size stays constant and a full loop keeps the
        // views in order. From page 2 with five views the slots ask for pages 2 to 6; where
        // FillSlot returns null, the old view goes back in.
        IPageContent* view = pageContentList_.front().Get();
        pageContentList_.pop_front();
        IPageContent* page = FillSlot(CurrentPage() + i, view);
        if (page)
            page->PageNode()->SetActive(true);
        else
            page = view;
        pageContentList_.push_back(engine::Ref(page));
    }
    SetScrollContentSizeDelta();
}

void VerticalPageScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    PageScrollRectBase::OnBeginDrag(e);
    // A wait left from the previous release would otherwise snap the content in the middle of this
    // drag.
    StopCoroutine(snapWait_);
}

void VerticalPageScrollRect::OnEndDrag(engine::PointerEventData& e) {
    VerticalScrollRect::OnEndDrag(e);
    if (snapable)
        SnapToCurrentPage();
    else
        snapWait_ = StartCoroutine(SnapWhenSlow());
}

void VerticalPageScrollRect::SnapToCurrentPage() {
    // Leftover scroll velocity would work against the glide toward the new target.
    StopMovement();
    targetPosition_ = GetSnapPosition(CurrentPage());
    isDragging_ = false;
}

engine::Task VerticalPageScrollRect::SnapWhenSlow() {
    // The sign counts: with a limit of 20, a speed of 35 keeps waiting, while 12 or -300 ends the
    // wait.
    auto moving = [this] { return Velocity().y > snapableVelocity; };
    co_await engine::WaitWhile(moving);
    SnapToCurrentPage();
}

void VerticalPageScrollRect::Update() {
    if (!contentProvider_) return;
    RectTransform* content = Content();
    if (!isDragging_) {
        Vector2 current = content->AnchoredPosition();
        Vector2 p = current + (targetPosition_ - current) * GlideFraction();
        // Steps that cover a fraction of the remaining distance only approach the target, so the
        // last bit is closed exactly.
        if ((p - targetPosition_).Magnitude() < snapOffset) p = targetPosition_;
        content->SetAnchoredPosition(p);
    }
    // A page of no height has no nearest page: the current one stays.
    float step = PageContentHeightByIndex(CurrentPage()) + pageContenSpacing;
    if (step <= 0) return;
    // With a step of 1020, y = 1600 gives 1.57 and so page 2. The clamp maps overscroll to the
    // first or last page.
    float at = std::nearbyint(content->AnchoredPosition().y / step);
    SetCurrentPage(static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(PageCount() - 1))));
}

}  // namespace Vornex::UI
