// An endless pager: three recycled page contents on a PageScroll, the middle one always showing the
// current page; the caller fills them on each change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UIEvent.h"
#include "framework/component/ComponentBase.h"
#include "framework/ui/IPageContent.h"
#include "framework/ui/PageIndicator.h"

namespace Vornex::UI {

class PageScroll;

class InfinityPage : public ComponentBase {
    ENGINE_COMPONENT(InfinityPage)
public:
    InfinityPage() = default;
    InfinityPage(const InfinityPage& o)
        : ComponentBase(o),
          pageIndicator_(o.pageIndicator_),
          originalPageContent_(o.originalPageContent_) {}

    // totalPage must be at least 1.
    engine::Task Setup(int totalPage, int defaultPage);

    int TotalPage() const { return totalPage_; }
    int PreviousPage() const { return previousPage_; }
    int CurrentPage() const { return currentPage_; }
    int NextPage() const { return nextPage_; }
    IPageContent* PreviousPageContent() const { return At(0); }
    IPageContent* CurrentPageContent() const { return At(1); }
    IPageContent* NextPageContent() const { return At(2); }

    // Raised after each page change: the three contents must now show the previous, current and
    // next pages.
    engine::UIEvent<> OnPageChanged;

    PageIndicator* GetPageIndicator() const { return pageIndicator_.Get(); }
    void SetPageIndicator(PageIndicator* p) { pageIndicator_ = engine::Ref(p); }
    IPageContent* OriginalPageContent() const { return originalPageContent_.Get(); }
    void SetOriginalPageContent(IPageContent* p) { originalPageContent_ = engine::Ref(p); }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(pageIndicator_);
        IPageContent::Remap(map, originalPageContent_);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IPageContent* At(int slot) const;
    // The page number shown by the page scroll's current slot.
    int GetCurrentPage() const;
    void SetNeighbours();
    void OnPageScrollChanged();

    engine::Ref<PageIndicator> pageIndicator_;
    engine::Ref<IPageContent> originalPageContent_;
    engine::Ref<PageScroll> pageScroll_;
    std::vector<engine::Ref<IPageContent>> pageContentList_;
    int totalPage_ = 0;
    int previousPage_ = 0;
    int currentPage_ = 0;
    int nextPage_ = 0;
    engine::Connection changedListener_;
    engine::Connection prepareListener_;
};

}  // namespace Vornex::UI
