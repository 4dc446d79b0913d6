/*
 * Exercises a vertical pager that glides to whole pages after a drag, a page command or an
 * autoplay tick. Build sets up the view, content and page provider and runs the pager's
 * initialisation coroutine; Release imitates a drag that ends at a fractional page. The tests then
 * step frames and compare the content's y, the current page and the list of snaps the provider was
 * told about. Page n rests at y = n * 300, so positions and page numbers convert directly.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "framework/ui/VerticalPageScrollRect.h"
#include "tests/framework/ui/PageProviderFixture.h"
#include "tests/framework/ui/ScrollFixture.h"

namespace scroll_test {
namespace {

using Vornex::UI::VerticalPageScrollRect;

constexpr float kPage = 300;

class VerticalPagerTest : public ScrollTest {
protected:
    // The snap mode is set before initialisation, and one frame passes first so that the new
    // component has run once when the coroutine starts.
    void Build(int pages, int defaultPage = 0, bool snapable = true) {
        RectTransform* view = MakeImage("Pager", canvas, {400, kPage});
        pager = view->GetNode()->AddComponent<VerticalPageScrollRect>();
        content = MakeRect("Content", view->GetNode(), {400, 0}, {0.5f, 1}, {0.5f, 1});
        pager->SetContent(content);
        pager->snapable = snapable;
        provider = std::make_unique<Pages>(canvas, pages, Vector2{400, kPage}, Vector2{0.5f, 1});
        rt.Step();
        // The handle is kept so that a test can tell a finished initialisation from a failed one.
        init = pager->StartCoroutine(pager->InitializeAsCoroutine(provider.get(), defaultPage));
        rt.StepFrames(2);
    }
    float Y() const { return content->AnchoredPosition().y; }
    int Page() const { return pager->CurrentPage(); }
    // Drags the content to a fractional page and releases it.
    void Release(float page, Vector2 velocity = {}) {
        auto e = Pointer({500, 250});
        pager->OnBeginDrag(e);
        content->SetAnchoredPosition({0, page * kPage});
        // The frame runs while the drag is still on, so the pager sees the new position before the
        // release.
        rt.Step();
        pager->OnEndDrag(e);
        // Set after the release, so that the next frame starts from this velocity and not from one
        // the drag left behind.
        pager->SetVelocity(velocity);
    }

    VerticalPageScrollRect* pager = nullptr;
    RectTransform* content = nullptr;
    std::unique_ptr<Pages> provider;
    TaskHandle init;
};

TEST_F(VerticalPagerTest, InitialisationSizesTheContentAndStacksEveryPageDownwards) {
    Build(3);
    EXPECT_TRUE(init.IsDone());
    EXPECT_FALSE(init.Failed());
    // Every page plus four more page heights of room.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 3 * kPage + 4 * kPage);
    ASSERT_EQ(pager->PageContentList().size(), 3u);
    // Pages lie at 0, -300 and -600: the content grows downwards from its top edge.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(pager->PageContentList()[i]->RectTransform()->AnchoredPosition().y,
                        -i * kPage);
    EXPECT_EQ(provider->snaps, std::vector<int>{0});
    ASSERT_NE(pager->CurrentPageNumber(), nullptr);
    EXPECT_EQ(Y(), 0);
}

TEST_F(VerticalPagerTest, ReleaseGlidesFrameByFrameToTheNearestPage) {
    // A half rounds up, so 1.5 goes to page 2, and a release past the end is held to the last
    // page: 4.6 goes to 3. Each case starts where the one before came to rest.
    struct Case {
        float at;
        int page;
    } cases[] = {{1.4f, 1}, {1.6f, 2}, {1.5f, 2}, {0.3f, 0}, {2.9f, 3}, {4.6f, 3}};
    Build(4);
    for (const Case& c : cases) {
        Release(c.at);
        float target = c.page * kPage, y = Y();
        // The target is fixed at the release itself, before another frame runs.
        EXPECT_EQ(pager->TargetPosition().y, target) << c.at;
        for (int frame = 0; frame < 20; ++frame) {
            // The same step the pager should take: a fixed share of the remaining way each frame.
            // At 60 frames a second that is a sixth, so 420 heading for 300 goes to 400 first.
            y += (target - y) * (10 * tarvik_test::TestRuntime::kFrame);
            // The steps shrink and would never quite arrive, so the last bit within snapOffset is
            // closed at once. That is why the later check can ask for the exact target.
            if (std::fabs(y - target) < pager->snapOffset) y = target;
            rt.Step();
            ASSERT_NEAR(Y(), y, 0.01f) << c.at << " frame " << frame;
        }
        rt.StepFrames(200);
        EXPECT_EQ(Y(), target) << c.at;
        EXPECT_EQ(Page(), c.page) << c.at;
    }
}

TEST_F(VerticalPagerTest, TheProviderHearsEachChangeOfPageOnce) {
    Build(4);
    // Each release adds one entry, 2 and then 1. Page 1 is not reported on the way from 0 to 2.
    Release(2.2f);
    rt.StepFrames(200);
    Release(0.9f);
    rt.StepFrames(200);
    // The current page follows the view: 0, then 1 and 2 on the way down, back to 1.
    EXPECT_EQ(provider->snaps, (std::vector<int>{0, 2, 1}));
}

TEST_F(VerticalPagerTest, WithoutSnapableTheSnapWaitsForAnUpwardFlickToSlow) {
    Build(4, 0, false);
    Release(1.2f, {0, 500});
    int frames = 0;
    float lastSpeed = 0;
    // The limit of 600 frames turns a snap that never comes into a failed check instead of an
    // endless loop.
    while (pager->IsPageDragging() && frames < 600) {
        // Read before the step, so after the loop it holds the speed the pager had going into the
        // frame in which it let go.
        lastSpeed = pager->Velocity().y;
        rt.Step();
        ++frames;
    }
    ASSERT_FALSE(pager->IsPageDragging());
    // 500 decays to 20 at the default rate in about 1.6 s.
    EXPECT_NEAR(frames, 96, 6);
    EXPECT_LE(lastSpeed, pager->snapableVelocity);
    // The leftover speed is cleared when the snap begins; otherwise inertia and the glide would
    // both move the content.
    EXPECT_EQ(pager->Velocity().y, 0);
    rt.StepFrames(200);
    EXPECT_NEAR(Y(), Page() * kPage, 0.01f);

    // A downward flick does not wait.
    Release(1.2f, {0, -500});
    rt.Step();
    EXPECT_FALSE(pager->IsPageDragging());
    // A new drag stops a pending wait.
    Release(1.2f, {0, 500});
    auto e = Pointer({500, 250});
    pager->OnBeginDrag(e);
    // No speed is left, so a wait still running would end the drag within these three frames. The
    // drag lasting shows that the wait was cancelled.
    pager->SetVelocity({});
    rt.StepFrames(3);
    EXPECT_TRUE(pager->IsPageDragging());
}

TEST_F(VerticalPagerTest, PageCommandsAndAutoPlay) {
    Build(3);
    // One page per second: after 90 frames one advance has happened, after 150 two. The 180 frames
    // that follow add none, as autoplay does not wrap round from the last page.
    pager->StartAutoPlay(1);
    rt.StepFrames(90);
    EXPECT_EQ(Page(), 1);
    rt.StepFrames(60);
    EXPECT_EQ(Page(), 2);
    rt.StepFrames(180);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(provider->snaps, (std::vector<int>{0, 1, 2}));
    pager->StopAutoPlay();
    // The last page is no dead end for SetPage: it goes back as PrevPage does.
    pager->StartCoroutine(pager->SetPage(0));
    // The coroutine runs up to its first wait as soon as it is started, so the target is set
    // without a step.
    EXPECT_EQ(pager->TargetPosition().y, 0);
    rt.StepFrames(200);
    EXPECT_EQ(Page(), 0);
    // A number past the end is held to the last page, 2, at y 600.
    pager->StartCoroutine(pager->SetPage(99));
    EXPECT_EQ(pager->TargetPosition().y, 2 * kPage);
    rt.StepFrames(200);
    pager->StartCoroutine(pager->PrevPage());
    EXPECT_EQ(pager->TargetPosition().y, kPage);
    rt.StepFrames(200);
    EXPECT_EQ(Page(), 1);
}

TEST_F(VerticalPagerTest, StopAutoPlayEndsTheAdvance) {
    Build(5);
    pager->StartAutoPlay(1);
    rt.StepFrames(90);
    pager->StopAutoPlay();
    // Five more intervals go by, enough for a surviving run to reach the last page.
    rt.StepFrames(300);
    EXPECT_EQ(Page(), 1);
}

TEST_F(VerticalPagerTest, StartingAutoPlayAgainReplacesTheRunningOne) {
    Build(5);
    pager->StartAutoPlay(1);
    rt.StepFrames(30);
    pager->StartAutoPlay(1);
    // Half a second after the second run's first advance: only that run has turned the page.
    rt.StepFrames(80);
    // Frame 110 since the first start. The old run would have advanced at frame 60 and the new one
    // does at 90, so two live runs would show page 2.
    EXPECT_EQ(Page(), 1);
    pager->StopAutoPlay();
    rt.StepFrames(300);
    EXPECT_EQ(Page(), 1);
}

TEST_F(VerticalPagerTest, ASinglePageStaysOnItsPage) {
    Build(1);
    pager->StartCoroutine(pager->NextPage());
    pager->StartAutoPlay(0.5f);
    // 0.7 would round up to page 1, but with one page it has to come back to 0.
    Release(0.7f);
    rt.StepFrames(120);
    EXPECT_TRUE(std::isfinite(pager->TargetPosition().y));
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(provider->snaps, std::vector<int>{0});
}

TEST_F(VerticalPagerTest, PagesWithoutHeightKeepTheCurrentPageInsteadOfDividingByZero) {
    Build(3);
    // Takes away the page height after a normal start, so the release at y 390 has nothing to
    // divide by and page 0 must stand.
    provider->tmpl->SetSizeDelta({400, 0});
    Release(1.3f);
    rt.StepFrames(60);
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(std::isfinite(Y()));
}

TEST_F(VerticalPagerTest, RefleshRefillsFromTheCurrentPageAndGrowsTheContent) {
    Build(3);
    float height = content->SizeDelta().y;
    pager->Reflesh();
    std::vector<int> filled;
    for (auto& p : pager->PageContentList()) filled.push_back(provider->shown[p.Get()]);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    // The refill adds the full 2100 to the height already there, giving 4200, rather than setting
    // it anew.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 2 * height);
}

TEST_F(VerticalPagerTest, RefleshPastTheLastPageHidesTheSpareViewsInsteadOfAskingForThem) {
    Build(3);
    pager->StartCoroutine(pager->SetPage(2));
    rt.StepFrames(200);
    ASSERT_EQ(Page(), 2);
    // Forgets the requests made so far, so the list holds just those of the next refill.
    provider->asked.clear();
    pager->Reflesh();
    // The views are filled from the current page on: the first takes page 2, and pages 3 and 4 do
    // not exist, so the provider must not be asked for them.
    EXPECT_EQ(provider->asked, std::vector<int>{2});
    const auto& views = pager->PageContentList();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(provider->shown[views[0].Get()], 2);
    EXPECT_TRUE(views[0]->PageNode()->ActiveSelf());
    EXPECT_FALSE(views[1]->PageNode()->ActiveSelf());
    EXPECT_FALSE(views[2]->PageNode()->ActiveSelf());

    // Back on the first page every view is filled and shown again.
    pager->StartCoroutine(pager->SetPage(0));
    rt.StepFrames(200);
    provider->asked.clear();
    pager->Reflesh();
    EXPECT_EQ(provider->asked, (std::vector<int>{0, 1, 2}));
    for (const auto& view : pager->PageContentList()) EXPECT_TRUE(view->PageNode()->ActiveSelf());
}

TEST_F(VerticalPagerTest, NoPagesOrANegativeDefaultLeaveThePagerIdle) {
    Build(0);
    EXPECT_EQ(pager->CurrentPageNumber(), nullptr);
    EXPECT_TRUE(pager->PageContentList().empty());
    rt.StepFrames(5);
    RectTransform* view = MakeImage("Other", canvas, {400, kPage});
    auto* other = view->GetNode()->AddComponent<VerticalPageScrollRect>();
    other->SetContent(MakeRect("Content", view->GetNode(), {400, 0}, {0.5f, 1}, {0.5f, 1}));
    Pages three(canvas, 3, {400, kPage}, {0.5f, 1});
    // The coroutine gives up on the negative page in its first part, so the results can be read
    // without a step.
    other->StartCoroutine(other->InitializeAsCoroutine(&three, -1));
    EXPECT_EQ(other->CurrentPageNumber(), nullptr);
    EXPECT_TRUE(three.shown.empty());
}

}  // namespace
}  // namespace scroll_test
