/*
 * Checks a pager that glides between equally wide pages, in normal use and at its limits.
 * PagerTest::Build creates the view, starts the initialisation task and steps it to its end, and
 * ReleaseAt imitates a drag that is let go at a fractional page. The provider records which page
 * each slot shows and which pages a glide has landed on, and the tests read those records next to
 * the pager's own state. The pager and content pointers start null, so a test calls Build or does
 * the same setup itself before using them.
 */
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "framework/ui/HorizontalPageScrollRect.h"
#include "framework/ui/PageIndicator.h"
#include "tests/framework/ui/PageProviderFixture.h"
#include "tests/framework/ui/ScrollFixture.h"
#include "tests/framework/ui/TestPage.h"

namespace scroll_test {
namespace {

using Vornex::UI::HorizontalPageScrollRect;
using Vornex::UI::IPageContent;

// One page step is 410 units, so page 2 puts the content at x = -820.
constexpr float kPage = 400, kSpacing = 10;

class PagerTest : public ScrollTest {
protected:
    void Build(int pages, int slots = 5, int defaultPage = 0, bool autoPlay = false) {
        RectTransform* view = MakeImage("Pager", canvas, {kPage, 300});
        pager = view->GetNode()->AddComponent<HorizontalPageScrollRect>();
        // The content starts with no width, so the width checked later has to come from
        // initialisation.
        content = MakeRect("Content", view->GetNode(), {0, 300}, {0, 0.5f}, {0, 0.5f});
        pager->SetContent(content);
        pager->autoPlay = autoPlay;
        provider = std::make_unique<Pages>(canvas, pages, Vector2{kPage, 300}, Vector2{0, 0.5f});
        rt.Step();
        // The pager gets a plain pointer; the fixture owns the provider and keeps it alive while
        // frames run.
        init =
            pager->StartCoroutine(pager->InitializeAsCoroutine(provider.get(), slots, defaultPage));
        rt.StepFrames(2);
    }
    float X() const { return content->AnchoredPosition().x; }
    int Page() const { return pager->CurrentPage(); }
    // Drags the content to a fractional page, releases, and lets the glide finish.
    void ReleaseAt(float page) {
        auto e = Pointer({200, 250});
        pager->OnBeginDrag(e);
        // Sets the position directly instead of sending OnDrag: page 2.4 becomes x = -984. The
        // step that follows lets the pager see the new position before the release.
        content->SetAnchoredPosition({-page * (kPage + kSpacing), 0});
        rt.Step();
        pager->OnEndDrag(e);
        // Cleared before the glide's frames run, so the first entry afterwards is where this
        // release landed.
        provider->snaps.clear();
        rt.StepFrames(120);  // long enough for any glide
    }

    HorizontalPageScrollRect* pager = nullptr;
    RectTransform* content = nullptr;
    std::unique_ptr<Pages> provider;
    TaskHandle init;
};

TEST_F(PagerTest, InitialisationSizesTheContentAndShowsPageZeroAtOnce) {
    Build(10);
    EXPECT_TRUE(init.IsDone());
    EXPECT_FALSE(init.Failed());
    // Ten pages need 10 * 410 - 10 = 4090 units, as no gap follows the last page. They have nine
    // steps between them, hence 1/9 per page.
    EXPECT_FLOAT_EQ(content->SizeDelta().x, 10 * (kPage + kSpacing) - kSpacing);
    EXPECT_FLOAT_EQ(pager->PerPage(), 1.0f / 9);
    ASSERT_NE(pager->CurrePageNumber(), nullptr);
    int seen = -1;
    // The subscriber gets the current page at once, with no frame in between; -1 would mean
    // nothing was sent.
    pager->CurrePageNumber()->Subscribe([&](int p) { seen = p; });
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(provider->snaps.empty());  // no glide happened
    EXPECT_EQ(X(), 0);
}

TEST_F(PagerTest, NextPageGlidesByAFixedFractionPerFrameAndSnaps) {
    Build(10);
    pager->StartCoroutine(pager->NextPage());
    // The page number changes with the command, before the glide has moved anything.
    EXPECT_EQ(Page(), 1);
    float target = 1.0f / 9, n = 0;
    int frames = 0;
    while (provider->snaps.empty() && frames < 100) {
        // Follows the glide separately: a frame covers 10/60, one sixth, of what is left. From 0
        // towards 0.1111 the first frame reaches about 0.0185.
        n = n + (target - n) * (10 * tarvik_test::TestRuntime::kFrame);
        rt.Step();
        ++frames;
        // The landing frame is left out because the pager jumps to the exact page there and no
        // longer matches n.
        if (provider->snaps.empty()) {
            ASSERT_NEAR(pager->HorizontalNormalizedPosition(), n, 1e-4f) << frames;
        }
    }
    ASSERT_EQ(provider->snaps, std::vector<int>{1});
    EXPECT_LT(std::fabs(n - target), 0.009f + 1e-3f);
    EXPECT_NEAR(X(), -(kPage + kSpacing), 0.02f);
}

TEST_F(PagerTest, ReleaseSnapsToTheNearestPageWithHalvesToTheEvenOne) {
    Build(10);
    // The two halves tell the rounding rules apart: always up would turn 2.5 into 3, and always
    // down would turn 3.5 into 3.
    struct Case {
        float at;
        int page;
    } cases[] = {{2.4f, 2}, {2.6f, 3}, {2.5f, 2}, {3.5f, 4}, {0.2f, 0}, {8.9f, 9}};
    for (const Case& c : cases) {
        ReleaseAt(c.at);
        EXPECT_EQ(Page(), c.page) << c.at;
        ASSERT_FALSE(provider->snaps.empty()) << c.at;
        EXPECT_EQ(provider->snaps.front(), c.page) << c.at;
        EXPECT_NEAR(X(), -c.page * (kPage + kSpacing), 0.05f) << c.at;
        EXPECT_EQ(pager->Velocity().x, 0);
    }
}

TEST_F(PagerTest, PageCommandsClampAndStopAtTheEnds) {
    Build(10);
    pager->StartCoroutine(pager->SetPage(99));
    EXPECT_EQ(Page(), 9);
    rt.RunUntil([&] { return !provider->snaps.empty(); });
    // Taken after the glide has landed, so an unchanged value shows that NextPage on the last page
    // starts no new one.
    Vector2 target = pager->TargetPosition();
    pager->StartCoroutine(pager->NextPage());
    EXPECT_EQ(Page(), 9);
    EXPECT_EQ(pager->TargetPosition(), target);
    pager->StartCoroutine(pager->SetPage(-3));
    EXPECT_EQ(Page(), 0);
    rt.StepFrames(120);
    EXPECT_NEAR(X(), 0, 0.05f);
    pager->StartCoroutine(pager->PrevPage());
    EXPECT_EQ(Page(), 0);
}

TEST_F(PagerTest, ASinglePageStaysOnItsPageWithoutANaN) {
    Build(1);
    // One page has no steps, so a plain 1 / (pages - 1) would divide by zero. The commands and the
    // drag below then check that no infinite or NaN value reaches the target or the content.
    EXPECT_EQ(pager->PerPage(), 0);
    pager->StartCoroutine(pager->NextPage());
    pager->StartCoroutine(pager->SetPage(3));
    auto e = Pointer({200, 250});
    pager->OnBeginDrag(e);
    auto m = Pointer({100, 250});
    pager->OnDrag(m);
    rt.Step();
    pager->OnEndDrag(m);
    rt.StepFrames(60);
    EXPECT_TRUE(std::isfinite(pager->TargetPosition().x));
    EXPECT_TRUE(std::isfinite(X()));
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(provider->snaps.empty());
}

TEST_F(PagerTest, FiveSlotsRecycleOverTenPages) {
    Build(10);
    ASSERT_EQ(pager->PageContentList().size(), 5u);
    // Right after initialisation the last slot waits hidden as page -1.
    EXPECT_EQ(pager->CurrentIndex(), -1);
    // Lists the slots in order with the page each one shows, and -1 for a hidden slot.
    auto showing = [&] {
        std::vector<int> out;
        for (auto& p : pager->PageContentList())
            out.push_back(p->PageNode()->ActiveSelf() ? provider->shown[p.Get()] : -1);
        return out;
    };
    EXPECT_EQ(showing(), (std::vector<int>{-1, 0, 1, 2, 3}));
    // Moving to page 2 sends the hidden front slot to the back as page 4, at x = 4 * 410 = 1640.
    ReleaseAt(2);
    EXPECT_EQ(showing(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(pager->PageContentList().back()->RectTransform()->AnchoredPosition().x,
                    4 * (kPage + kSpacing));
    // With two pages or fewer nothing is recycled.
}

TEST_F(PagerTest, TwoPagesAreNeverRecycled) {
    Build(2);
    // A copy of the whole map, so rebinding any slot to another page during the two releases would
    // show as a difference.
    std::map<IPageContent*, int> before = provider->shown;
    ReleaseAt(1);
    ReleaseAt(0);
    EXPECT_EQ(provider->shown, before);
    EXPECT_EQ(pager->CurrentIndex(), 0);
}

TEST_F(PagerTest, AutoPlayAdvancesEachIntervalAndStopsOnTheLastPage) {
    Build(3, 5, 0, true);
    std::vector<int> pages;
    pager->CurrePageNumber()->Subscribe([&](int p) {
        if (pages.empty() || pages.back() != p) pages.push_back(p);
    });
    // The current page follows the view during each glide, so it settles some frames later.
    rt.StepFrames(90);
    EXPECT_EQ(Page(), 1);
    rt.StepFrames(60);
    EXPECT_EQ(Page(), 2);
    // Three more seconds would be enough for further advances, so an unchanged page shows that
    // playing has stopped at the end.
    rt.StepFrames(180);
    EXPECT_EQ(Page(), 2);
    std::vector<int> snapped;
    // Folds repeated landings on one page, so 1, 1, 2 reads as 1, 2.
    for (int p : provider->snaps)
        if (snapped.empty() || snapped.back() != p) snapped.push_back(p);
    EXPECT_EQ(snapped, (std::vector<int>{1, 2}));
}

TEST_F(PagerTest, IndicatorFollowsThePages) {
    Node* dots = Node::Create("Dots", canvas);
    Node* t = Node::Create("Dot", dots);
    auto* toggle = t->AddComponent<Vornex::UI::PageIndicatorToggle>();
    toggle->SetOnNode(Node::Create("On", t));
    toggle->SetOffNode(Node::Create("Off", t));
    auto* indicator = dots->AddComponent<Vornex::UI::PageIndicator>();
    indicator->SetOriginalToggle(toggle);
    RectTransform* view = MakeImage("Pager", canvas, {kPage, 300});
    pager = view->GetNode()->AddComponent<HorizontalPageScrollRect>();
    content = MakeRect("Content", view->GetNode(), {0, 300}, {0, 0.5f}, {0, 0.5f});
    pager->SetContent(content);
    // The indicator is attached before initialisation, which turns the single template toggle into
    // four for four pages and selects the default page 2.
    pager->SetPageIndicator(indicator);
    provider = std::make_unique<Pages>(canvas, 4, Vector2{kPage, 300}, Vector2{0, 0.5f});
    rt.Step();
    pager->StartCoroutine(pager->InitializeAsCoroutine(provider.get(), 5, 2));
    rt.StepFrames(2);
    EXPECT_EQ(indicator->ActiveToggleCount(), 4);
    EXPECT_EQ(indicator->GetCurrentIndex(), 2);
    ReleaseAt(1);
    EXPECT_EQ(indicator->GetCurrentIndex(), 1);
}

}  // namespace
}  // namespace scroll_test
