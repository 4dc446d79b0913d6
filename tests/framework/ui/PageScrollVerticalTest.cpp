#include <cmath>
#include <numbers>

#include "engine/ui/GridLayoutGroup.h"
#include "framework/ui/PageScrollVertical.h"
#include "tests/framework/ui/ScrollFixture.h"

namespace scroll_test {
namespace {

using Vornex::UI::PageScrollVertical;

// Cells 300 high with 20 between them: a page is 320.
constexpr float kPage = 320;

class PageScrollVerticalTest : public ScrollTest {
protected:
    void Build(bool withGrid = true) {
        RectTransform* view = MakeImage("Pager", canvas, {400, 300});
        view->GetNode()->SetActive(false);
        scroll = view->GetNode()->AddComponent<PageScrollVertical>();
        scroll->SetHorizontal(false);
        content = MakeRect("Content", view->GetNode(), {400, 10 * kPage}, {0.5f, 1}, {0.5f, 1});
        if (withGrid) {
            auto* grid = content->GetNode()->AddComponent<GridLayoutGroup>();
            grid->SetCellSize({400, 300});
            grid->SetSpacing({0, 20});
        }
        scroll->SetContent(content);
        view->GetNode()->SetActive(true);
        rt.Step();
    }
    float Y() const { return content->AnchoredPosition().y; }
    // Drags the content to y with the given last-frame movement and releases it.
    void Release(float y, float lastDelta) {
        auto e = Pointer({500, 250});
        scroll->OnBeginDrag(e);
        content->SetAnchoredPosition({0, y});
        e.delta = {0, lastDelta};
        scroll->OnEndDrag(e);
    }

    PageScrollVertical* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(PageScrollVerticalTest, ReleaseSettlesOnAWholePageAndAFlickTurnsIt) {
    Build();
    EXPECT_EQ(scroll->PageHeight(), kPage);
    struct Case {
        float y, delta;
        int page;
    } cases[] = {
        {0.4f * kPage, 4, 0},   // slow and short: back to the same page
        {0.4f * kPage, 5, 1},   // an upward flick goes on to the next
        {1.2f * kPage, -5, 0},  // a downward one back to the previous
        {1.6f * kPage, 0, 2},   // past the middle: that page
        {2.9f * kPage, 30, 3},  // a new page is reached without the flick's help
    };
    for (const Case& c : cases) {
        Release(c.y, c.delta);
        EXPECT_EQ(scroll->PageIndex(), c.page) << c.y << " " << c.delta;
        EXPECT_EQ(scroll->Velocity().y, 0);
        rt.StepFrames(30);
        EXPECT_NEAR(Y(), c.page * kPage, 1e-3f) << c.y << " " << c.delta;
    }
}

TEST_F(PageScrollVerticalTest, TheSettleEasesInAndOutOverAThirdOfASecond) {
    Build();
    Release(0.3f * kPage, 10);
    float from = 0.3f * kPage, to = kPage;
    // The tween runs 0.3 s from the next animation step on.
    for (int frame = 1; frame <= 17; ++frame) {
        rt.Step();
        float t = frame * tarvik_test::TestRuntime::kFrame / 0.3f;
        float eased = -(std::cos(std::numbers::pi_v<float> * std::min(t, 1.0f)) - 1) / 2;
        ASSERT_NEAR(Y(), from + (to - from) * eased, 0.5f) << frame;
    }
    rt.Step();
    EXPECT_NEAR(Y(), to, 1e-3f);
}

TEST_F(PageScrollVerticalTest, WithoutAGridThereIsNoPageToSettleOn) {
    Build(false);
    EXPECT_EQ(scroll->PageHeight(), 0);
    Release(0.7f * kPage, 10);
    rt.StepFrames(30);
    EXPECT_EQ(scroll->PageIndex(), 0);
    EXPECT_TRUE(std::isfinite(Y()));
}

// Pages laid out by hand, the first one off the content's origin: a release settles on a page
// centre, never between two.
TEST_F(PageScrollVerticalTest, HandLaidPagesSettleOnTheirOwnPositions) {
    Build(false);
    scroll->SetPages(50, 25);
    struct Case {
        float y, delta;
        int page;
    } cases[] = {
        {25 + 2.4f * 50, 0, 2}, {25 + 2.6f * 50, 0, 3}, {25 + 3.2f * 50, 8, 4}, {10, 0, 0}};
    for (const Case& c : cases) {
        Release(c.y, c.delta);
        rt.StepFrames(30);
        EXPECT_EQ(scroll->PageIndex(), c.page) << c.y;
        EXPECT_NEAR(Y(), c.page * 50 + 25, 1e-3f) << c.y;
    }
}

}  // namespace
}  // namespace scroll_test
