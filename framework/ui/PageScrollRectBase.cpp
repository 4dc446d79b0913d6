#include "framework/ui/PageScrollRectBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Observable.h"
#include "framework/ui/IPageContent.h"

namespace Vornex::UI {

using engine::RectTransform;
using engine::Vector2;

namespace {
float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& AxisOf(engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

template <class ScrollBase>
PageScrollRectBase<ScrollBase>::PageScrollRectBase(const PageScrollRectBase& o)
    : ScrollBase(o),
      scrollSmoothness(o.scrollSmoothness),
      snapOffset(o.snapOffset),
      scrollAnimationCurve(o.scrollAnimationCurve),
      pageContenSpacing(o.pageContenSpacing) {}

template <class ScrollBase>
int PageScrollRectBase<ScrollBase>::PageCount() const {
    return contentProvider_ ? contentProvider_->NumberOfPages() : 0;
}

template <class ScrollBase>
float PageScrollRectBase<ScrollBase>::ProviderPageSize(int index) const {
    int n = PageCount();
    if (n <= 0) return 0;
    RectTransform* r = contentProvider_->PageContentTransform(std::clamp(index, 0, n - 1));
    return r ? Along(r->SizeDelta(), this->ScrollAxis()) : 0;
}

template <class ScrollBase>
float PageScrollRectBase<ScrollBase>::PagesLength() const {
    float length = 0;
    for (int i = 0; i < PageCount(); ++i) length += PageSizeByIndex(i) + pageContenSpacing;
    return length - pageContenSpacing;
}

template <class ScrollBase>
float PageScrollRectBase<ScrollBase>::GlideFraction() const {
    return engine::math::Clamp01(
        scrollAnimationCurve.Evaluate(scrollSmoothness * engine::Time::DeltaTime()));
}

template <class ScrollBase>
void PageScrollRectBase<ScrollBase>::CreatePages(int count, float sign) {
    RectTransform* content = this->Content();
    int axis = this->ScrollAxis();
    RectTransform* first = contentProvider_->PageContentTransform(0);
    firstPageOffset_ = first ? Along(first->AnchoredPosition(), axis) : 0;
    pageContentList_.clear();
    for (int i = 0; i < count; ++i) {
        IPageContent* page = contentProvider_->InitializePageScroll(i);
        if (!page) throw std::logic_error("page scroll rect: the provider gave no page view");
        RectTransform* r = page->RectTransform();
        engine::Node* node = r->GetNode();
        node->SetParent(content->GetNode(), false);
        float at = sign * std::fabs(firstPageOffset_ +
                                    static_cast<float>(i) *
                                        (Along(r->SizeDelta(), axis) + pageContenSpacing));
        Vector2 anchored;
        AxisOf(anchored, axis) = at;
        r->SetAnchoredPosition(anchored);
        engine::Vector3 local = node->LocalPosition();
        AxisOf(local, axis) = at;
        local.z = 0;
        node->SetLocalPosition(local);
        node->SetLocalScale({1, 1, 1});
        node->SetActive(true);
        pageContentList_.push_back(engine::Ref(page));
    }
}

template <class ScrollBase>
IPageContent* PageScrollRectBase<ScrollBase>::FillSlot(int index, IPageContent* recycled) {
    if (index >= 0 && index < PageCount()) {
        IPageContent* page = contentProvider_->GetPageContent(index, recycled);
        if (!page) throw std::logic_error("page scroll rect: the provider gave no page view");
        return page;
    }
    if (recycled) recycled->PageNode()->SetActive(false);
    return nullptr;
}

template <class ScrollBase>
void PageScrollRectBase<ScrollBase>::SetCurrentPage(int page) {
    if (currePageNumber_) currePageNumber_->SetValue(page);
}

template <class ScrollBase>
void PageScrollRectBase<ScrollBase>::RetargetTo(int page) {
    targetPosition_ = GetSnapPosition(std::clamp(page, 0, PageCount() - 1));
    OnRetarget();
}

template <class ScrollBase>
engine::Task PageScrollRectBase<ScrollBase>::SetPage(int newPageNumber) {
    if (contentProvider_) RetargetTo(newPageNumber);
    co_return;
}

template <class ScrollBase>
engine::Task PageScrollRectBase<ScrollBase>::NextPage() {
    if (contentProvider_ && CurrentPage() < PageCount() - 1) RetargetTo(CurrentPage() + 1);
    co_return;
}

template <class ScrollBase>
engine::Task PageScrollRectBase<ScrollBase>::PrevPage() {
    if (contentProvider_ && CurrentPage() > 0) RetargetTo(CurrentPage() - 1);
    co_return;
}

template <class ScrollBase>
engine::Task PageScrollRectBase<ScrollBase>::AutoPlay(float interval) {
    while (KeepAutoPlaying()) {
        co_await engine::WaitForSeconds(interval);
        co_await NextPage();
    }
}

template <class ScrollBase>
void PageScrollRectBase<ScrollBase>::OnBeginDrag(engine::PointerEventData& e) {
    ScrollBase::OnBeginDrag(e);
    isDragging_ = true;
}

template class PageScrollRectBase<HorizontalScrollRect>;
template class PageScrollRectBase<VerticalScrollRect>;

}  // namespace Vornex::UI
