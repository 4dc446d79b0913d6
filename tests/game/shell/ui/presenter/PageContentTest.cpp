/*
 * Checks that a page inside a pager behaves as a screen presenter. The fixture lays two 400 wide
 * pages side by side in an 800 wide content node; the tests collect them as presenters and run a
 * load step on them, page through them with a pager, and copy one of them.
 */
#include "game/shell/ui/presenter/PageContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "framework/screens/LevelData.h"
#include "framework/ui/PageScroll.h"
#include "tests/game/shell/ShellUiFixture.h"

namespace {

using shell_test::ShellUiFixture;

// A screen's page: what the stack runs on it is written down.
class SamplePage : public Tarvik::PageContent {
    ENGINE_COMPONENT(SamplePage)
public:
    SamplePage() = default;
    // Passes on the base part only, so a cloned page starts with an empty log instead of the
    // original's entries.
    SamplePage(const SamplePage& o) : PageContent(o) {}
    engine::Task ViewDidLoad() override {
        log.push_back("ViewDidLoad " + GetNode()->Name());
        return {};
    }
    std::vector<std::string> log;
};

class PageContentTest : public ShellUiFixture {
protected:
    // A horizontal pager over two sample pages, on a screen's view.
    PageContentTest() {
        view = engine::Node::Create("View", canvas);
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetVertical(false);
        engine::Node* content = engine::Node::Create("Content", view);
        auto* contentRect = content->AddComponent<engine::RectTransform>();
        contentRect->SetSizeDelta({800, 300});
        scroll->SetContent(contentRect);
        for (int i = 0; i < 2; ++i) {
            engine::Node* page = engine::Node::Create("Page" + std::to_string(i), content);
            auto* rect = page->AddComponent<engine::RectTransform>();
            rect->SetSizeDelta({400, 300});
            // Gives x = 200 for page 0 and 600 for page 1, one page width apart.
            rect->SetAnchoredPosition({200.0f + 400.0f * i, 0});
            pages.push_back(page->AddComponent<SamplePage>());
        }
    }

    engine::Node* view = nullptr;
    std::vector<SamplePage*> pages;
};

TEST_F(PageContentTest, PagesArePresentersTheStackRunsAndFinds) {
    auto presenters = Vornex::LevelData::CollectPresenters(view);
    ASSERT_EQ(presenters.size(), 2u);
    EXPECT_EQ(presenters[0].Get(), pages[0]);
    EXPECT_EQ(presenters[1].Get(), pages[1]);
    // Page 0 hosts the coroutine, but the steps cover both collected presenters, and a single
    // frame must be enough to finish them.
    engine::TaskHandle steps = pages[0]->StartCoroutine(
        Vornex::LevelData::RunSteps(presenters, &Vornex::PresenterBase::ViewDidLoad));
    rt.Step();
    EXPECT_TRUE(steps.IsDone());
    EXPECT_FALSE(steps.Failed());
    EXPECT_EQ(pages[0]->log, std::vector<std::string>{"ViewDidLoad Page0"});
    EXPECT_EQ(pages[1]->log, std::vector<std::string>{"ViewDidLoad Page1"});
}

TEST_F(PageContentTest, ThePagerPagesThroughThemAndLetsGoOfAPageThatWent) {
    // The pager is added once the pages are in place, and its set-up is asserted after one step,
    // before the page count is read.
    auto* pager = view->AddComponent<Vornex::UI::PageScroll>();
    rt.Step();
    ASSERT_TRUE(pager->HasSetup());
    EXPECT_EQ(pager->TotalPage(), 2);
    EXPECT_EQ(dynamic_cast<SamplePage*>(pager->CurrentPageContent()), pages[0]);
    pager->SetPage(1, true);
    EXPECT_EQ(dynamic_cast<SamplePage*>(pager->CurrentPageContent()), pages[1]);
    // The node goes at once, without waiting for a frame, while the pager still stands on page 1.
    // It must then report no content instead of a pointer to the destroyed page.
    engine::DestroyImmediate(pages[1]->GetNode());
    EXPECT_EQ(pager->CurrentPageContent(), nullptr);
}

TEST_F(PageContentTest, ACopyFindsItsOwnRectangle) {
    // Asking the original first gives it the chance to remember its rectangle before it is copied;
    // a copy that took over that pointer would fail the last check.
    engine::RectTransform* own = pages[0]->RectTransform();
    EXPECT_EQ(own, pages[0]->GetNode()->GetComponent<engine::RectTransform>());
    EXPECT_EQ(pages[0]->RectTransform(), own);
    auto* copy = engine::Instantiate(pages[0], view);
    ASSERT_NE(copy, nullptr);  // the derived page is copied as itself
    EXPECT_EQ(copy->RectTransform(), copy->GetNode()->GetComponent<engine::RectTransform>());
    EXPECT_NE(copy->RectTransform(), own);
}

}  // namespace
