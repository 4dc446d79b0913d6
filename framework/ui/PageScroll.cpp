#include "framework/ui/PageScroll.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "framework/ext/ExVector.h"
#include "framework/ui/IPageContent.h"
#include "framework/ui/PageIndicator.h"

namespace Vornex::UI {

using engine::RectTransform;
using engine::Vector2;

void PageScroll::Start() {
    if (engine::Button* next = goNextButton_.Get())
        next->OnClick().AddListener(this, [this] { GoNextPage(); });
    if (engine::Button* back = goBackButton_.Get())
        back->OnClick().AddListener(this, [this] { GoBackPage(); });
    if (reloadOnStart) StartCoroutine(Setup(0));
}

engine::Task PageScroll::Setup(int defaultPage) {
    hasSetup_ = false;
    auto* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) throw std::logic_error("PageScroll: no scroll view on " + GetNode()->Name());
    scrollRect_ = engine::Ref(scroll);
    RectTransform* viewport = scroll->Viewport();
    if (!viewport) viewport = GetNode()->GetComponent<RectTransform>();
    if (!viewport) throw std::logic_error("PageScroll: the scroll view has no viewport");
    viewPortSize_ = viewport->GetRect().size();
    auto c = viewport->GetWorldCorners();
    centerPosition_ = {c[0].x + (c[3].x - c[0].x) * 0.5f, c[0].y + (c[1].y - c[0].y) * 0.5f, 0};
    activePageContentList_.clear();
    for (IPageContent* page : GetNode()->GetComponentsInChildren<IPageContent>())
        activePageContentList_.push_back(engine::Ref(page));
    totalPage_ = static_cast<int>(activePageContentList_.size());
    co_await engine::WaitForEndOfFrame();
    hasSetup_ = true;
    SetPage(defaultPage, true);
    if (PageIndicator* indicator = pageIndicator_.Get()) indicator->Reload(totalPage_, defaultPage);
}

IPageContent* PageScroll::PageAt(int page) const {
    if (page < 0 || page >= static_cast<int>(activePageContentList_.size()))
        throw std::out_of_range("PageScroll: page " + std::to_string(page) + " of " +
                                std::to_string(activePageContentList_.size()));
    return activePageContentList_[page].Get();
}

void PageScroll::MakeCurrent(IPageContent* pageContent) {
    currentPageContent_ = engine::Ref(pageContent);
    currentPage_ = -1;
    for (int i = 0; i < static_cast<int>(activePageContentList_.size()); ++i)
        if (activePageContentList_[i].Get() == pageContent) currentPage_ = i;
    onPreparePageChanging_.OnNext(pageContent);
    OnPreparePageChanging.Invoke(pageContent);
    if (PageIndicator* indicator = pageIndicator_.Get()) indicator->SetCurrent(currentPage_);
}

void PageScroll::SetPage(IPageContent* pageContent, bool doImmediately) {
    if (!hasSetup_) return;
    MakeCurrent(pageContent);
    ScrollTo(pageContent, doImmediately);
}

void PageScroll::SetPage(int page, bool doImmediately) {
    if (!hasSetup_) return;
    SetPage(PageAt(page), doImmediately);
}

void PageScroll::ScrollTo(int page, bool doImmediately) {
    if (!hasSetup_) return;
    ScrollTo(PageAt(page), doImmediately);
}

void PageScroll::ScrollTo(IPageContent* pageContent, bool doImmediately) {
    if (!hasSetup_) return;
    if (!pageContent) throw std::invalid_argument("PageScroll: no page to scroll to");
    engine::ScrollRect* scroll = scrollRect_.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) throw std::logic_error("PageScroll: the scroll view has no content");
    Vector2 at = content->AnchoredPosition();
    Vector2 page = pageContent->RectTransform()->AnchoredPosition();
    if (scroll->Horizontal()) at.x = viewPortSize_.x * 0.5f - page.x;
    if (scroll->Vertical()) at.y = viewPortSize_.y * 0.5f - page.y;
    if (doImmediately) {
        content->SetAnchoredPosition(at);
        EndScrolling();
    } else {
        scrollTargetPosition_ = at;
        isScrolling_ = true;
        // The scroll view's own movement would fight the easing.
        scroll->SetEnabled(false);
    }
}

void PageScroll::EndScrolling() {
    isScrolling_ = false;
    if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->SetEnabled(true);
}

void PageScroll::GoNextPage() {
    SetPage(std::min(currentPage_ + 1, totalPage_ - 1), false);
}

void PageScroll::GoBackPage() {
    SetPage(std::max(currentPage_ - 1, 0), false);
}

void PageScroll::LateUpdate() {
    if (!isScrolling_) return;
    engine::ScrollRect* scroll = scrollRect_.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    Vector2 diff = scrollTargetPosition_ - content->AnchoredPosition();
    if (diff.SqrMagnitude() < 0.01f) {
        content->SetAnchoredPosition(scrollTargetPosition_);
        EndScrolling();
        IPageContent* current = currentPageContent_.Get();
        onPageChanged_.OnNext(current);
        OnPageChanged.Invoke(current);
        return;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + diff / smoothness);
}

void PageScroll::OnBeginDrag(engine::PointerEventData&) {
    if (!hasSetup_) return;
    EndScrolling();
    isDragging_ = true;
}

void PageScroll::OnEndDrag(engine::PointerEventData&) {
    if (!hasSetup_) return;
    if (engine::ScrollRect* scroll = scrollRect_.Get()) scroll->StopMovement();
    SetPage(GetNearestPageContent(), false);
    isDragging_ = false;
}

IPageContent* PageScroll::GetNearestPageContent() const {
    IPageContent* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : activePageContentList_) {
        IPageContent* page = ref.Get();
        if (!page) continue;
        float d = ExVector::GetDistance(page->PageNode()->Position(), centerPosition_);
        if (d < best) {
            best = d;
            nearest = page;
        }
    }
    return nearest;
}

}  // namespace Vornex::UI
