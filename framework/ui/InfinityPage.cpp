/*
 * Gives the illusion of an endless pager by reusing three clones of a template page inside a
 * PageScroll. Setup builds the clones and starts the scroll on slot 1. When the scroll reports a
 * change, the slot it stands on is turned into a page number modulo the page count, the scroll is
 * sent back to slot 1, and OnPageChanged lets the owner refill the clones.
 */
#include "framework/ui/InfinityPage.h"

#include <stdexcept>
#include <string>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/IPageContent.h"
#include "framework/ui/PageIndicator.h"
#include "framework/ui/PageScroll.h"

namespace Vornex::UI {

void InfinityPage::Awake() {
    // The template serves only as a source for cloning, which is why Setup activates each copy
    // itself.
    if (IPageContent* original = originalPageContent_.Get()) original->PageNode()->SetActive(false);
}

void InfinityPage::OnDestroy() {
    changedListener_.Disconnect();
    prepareListener_.Disconnect();
}

// The list is empty until Setup fills it, so the content getters give null before then.
IPageContent* InfinityPage::At(int slot) const {
    return slot < static_cast<int>(pageContentList_.size()) ? pageContentList_[slot].Get()
                                                            : nullptr;
}

engine::Task InfinityPage::Setup(int totalPage, int defaultPage) {
    // The wrap-around takes the page count as a modulus.
    if (totalPage < 1)
        throw std::invalid_argument("InfinityPage: needs at least one page, got " +
                                    std::to_string(totalPage));
    totalPage_ = totalPage;
    auto* pageScroll = GetComponent<PageScroll>();
    auto* scroll = GetComponent<engine::ScrollRect>();
    IPageContent* original = originalPageContent_.Get();
    if (!pageScroll || !scroll || !scroll->Content() || !original)
        throw std::logic_error(
            "InfinityPage: needs a page scroll, a scroll view with a content and a template page");
    pageScroll_ = engine::Ref(pageScroll);
    pageContentList_.clear();
    for (int i = 0; i < 3; ++i) {
        engine::Node* copy =
            engine::Instantiate(original->PageNode(), scroll->Content()->GetNode());
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalScale({1, 1, 0});
        copy->SetActive(true);
        pageContentList_.push_back(engine::Ref(copy->GetComponent<IPageContent>()));
    }
    // This component drives the dots itself.
    pageScroll->SetPageIndicator(nullptr);
    // The listeners are connected only after this wait, so changes raised while the scroll settles
    // on slot 1 do not shift currentPage_.
    co_await pageScroll->Setup(1);
    currentPage_ = defaultPage;
    SetNeighbours();
    if (PageIndicator* indicator = pageIndicator_.Get()) indicator->Reload(totalPage, defaultPage);
    changedListener_ =
        pageScroll->OnPageChanged.AddListener([this](IPageContent*) { OnPageScrollChanged(); });
    prepareListener_ = pageScroll->OnPreparePageChanging.AddListener([this](IPageContent*) {
        if (PageIndicator* indicator = pageIndicator_.Get())
            indicator->SetCurrent(GetCurrentPage());
    });
}

// Adding totalPage_ before subtracting keeps the dividend from going negative: with 5 pages and
// page 0 current, the previous page is (5 + 0 - 1) % 5 = 4. With a single page all three numbers
// are 0.
void InfinityPage::SetNeighbours() {
    previousPage_ = (totalPage_ + currentPage_ - 1) % totalPage_;
    nextPage_ = (currentPage_ + 1) % totalPage_;
}

int InfinityPage::GetCurrentPage() const {
    PageScroll* scroll = pageScroll_.Get();
    int slot = scroll ? scroll->CurrentPage() : 1;
    if (slot == 0) return (totalPage_ + currentPage_ - 1) % totalPage_;
    if (slot == 2) return (currentPage_ + 1) % totalPage_;
    return currentPage_;
}

// The new page must be read before the jump back, because it depends on the slot the scroll stands
// on. With 5 pages and page 4 current, landing on slot 2 gives page 0 with neighbours 4 and 1. The
// event comes last so that its handlers read the updated numbers.
void InfinityPage::OnPageScrollChanged() {
    currentPage_ = GetCurrentPage();
    SetNeighbours();
    // Jump back to the middle clone without making it current in the page scroll.
    if (PageScroll* scroll = pageScroll_.Get()) scroll->ScrollTo(1, true);
    OnPageChanged.Invoke();
}

}  // namespace Vornex::UI
