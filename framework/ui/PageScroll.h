// Turns the scroll view on its node into a pager over the page elements under it: snaps to
// the nearest page after a drag, eases to a chosen page and reports page changes.
#pragma once

#include <vector>

#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"
#include "framework/component/ComponentBase.h"
#include "framework/ui/IPageContent.h"
#include "framework/ui/PageIndicator.h"

namespace Vornex::UI {

class PageScroll : public ComponentBase,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
    ENGINE_COMPONENT(PageScroll)
public:
    PageScroll() = default;
    PageScroll(const PageScroll& o)
        : ComponentBase(o),
          reloadOnStart(o.reloadOnStart),
          smoothness(o.smoothness),
          pageIndicator_(o.pageIndicator_),
          goNextButton_(o.goNextButton_),
          goBackButton_(o.goBackButton_) {}

    // Reads the viewport and the pages, then shows defaultPage at once.
    engine::Task Setup(int defaultPage);

    // Makes the page current and scrolls to it; ignored before setup has finished.
    void SetPage(IPageContent* pageContent, bool doImmediately);
    void SetPage(int page, bool doImmediately);
    // Scrolls only: the current page stays and no prepare event is raised.
    void ScrollTo(IPageContent* pageContent, bool doImmediately);
    void ScrollTo(int page, bool doImmediately);
    void GoNextPage();
    void GoBackPage();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The page whose world position is nearest the viewport centre; the earlier one on ties.
    IPageContent* GetNearestPageContent() const;

    engine::rx::Observable<IPageContent*> OnPageChangedAsObservable() const {
        return onPageChanged_.AsObservable();
    }
    engine::rx::Observable<IPageContent*> OnPreparePageChangingAsObservable() const {
        return onPreparePageChanging_.AsObservable();
    }
    // Raised when an easing scroll arrives.
    engine::UIEvent<IPageContent*> OnPageChanged;
    // Raised when a page is chosen, before the scroll.
    engine::UIEvent<IPageContent*> OnPreparePageChanging;

    IPageContent* CurrentPageContent() const { return currentPageContent_.Get(); }
    int CurrentPage() const { return currentPage_; }
    int TotalPage() const { return totalPage_; }
    bool IsScrolling() const { return isScrolling_; }
    bool IsDragging() const { return isDragging_; }
    bool HasSetup() const { return hasSetup_; }
    const std::vector<engine::Ref<IPageContent>>& ActivePageContentList() const {
        return activePageContentList_;
    }

    // Settings.
    bool reloadOnStart = true;
    float smoothness = 8;
    PageIndicator* GetPageIndicator() const { return pageIndicator_.Get(); }
    void SetPageIndicator(PageIndicator* p) { pageIndicator_ = engine::Ref(p); }
    engine::Button* GoNextButton() const { return goNextButton_.Get(); }
    void SetGoNextButton(engine::Button* b) { goNextButton_ = engine::Ref(b); }
    engine::Button* GoBackButton() const { return goBackButton_.Get(); }
    void SetGoBackButton(engine::Button* b) { goBackButton_ = engine::Ref(b); }

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(pageIndicator_);
        map.Remap(goNextButton_);
        map.Remap(goBackButton_);
    }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void MakeCurrent(IPageContent* pageContent);
    void EndScrolling();
    IPageContent* PageAt(int page) const;

    engine::Ref<PageIndicator> pageIndicator_;
    engine::Ref<engine::Button> goNextButton_;
    engine::Ref<engine::Button> goBackButton_;

    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Vector2 viewPortSize_;
    engine::Vector3 centerPosition_;
    engine::Vector2 scrollTargetPosition_;
    std::vector<engine::Ref<IPageContent>> activePageContentList_;
    engine::Ref<IPageContent> currentPageContent_;
    int currentPage_ = 0;
    int totalPage_ = 0;
    bool isScrolling_ = false;
    bool isDragging_ = false;
    bool hasSetup_ = false;
    engine::rx::Subject<IPageContent*> onPageChanged_;
    engine::rx::Subject<IPageContent*> onPreparePageChanging_;
};

}  // namespace Vornex::UI
