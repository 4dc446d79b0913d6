/*
 * Tests a horizontal pager together with its timed page turning, its endless variant and its touch
 * handler. The fixtures build a scroll view with a row of pages, then release a drag at a chosen
 * position, send scripted touches or call page commands, and step frames while reading back the
 * content's x. A release or command picks the current page at once and raises the prepare event;
 * the easing that follows takes many frames, and the changed event comes on arrival. So checks of
 * the chosen page stand right after the release, and checks of the position after enough frames.
 */
#include <cmath>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/AutoScroll.h"
#include "framework/ui/InfinityPage.h"
#include "framework/ui/PageIndicator.h"
#include "framework/ui/PageScroll.h"
#include "framework/ui/PageScrollableTouchHandler.h"
#include "tests/framework/ui/ScrollFixture.h"
#include "tests/framework/ui/TestPage.h"

namespace scroll_test {
namespace {

using Vornex::UI::AutoScroll;
using Vornex::UI::InfinityPage;
using Vornex::UI::IPageContent;
using Vornex::UI::PageIndicator;
using Vornex::UI::PageIndicatorToggle;
using Vornex::UI::PageScroll;
using Vornex::UI::PageScrollableTouchHandler;

// The view and each page share this width, so one page fills the viewport and the resting
// positions are 0, -400, -800 and so on.
constexpr float kWidth = 400;

// A 400-wide horizontal scroll view in the middle of the screen over a row of 400-wide pages;
// page i is centred when the content sits at -400 i.
class PageScrollTest : public ScrollTest {
protected:
    // Leaves out the pager, so a test can set its fields before its first frame. Pages are
    // appended to pages_, so a test that builds twice must clear the vector in between.
    void BuildView(int pages) {
        view = MakeImage("Pager", canvas, {kWidth, 300});
        scroll = view->GetNode()->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        content = MakeRect("Content", view->GetNode(), {pages * kWidth, 300}, {0, 0.5f}, {0, 0.5f});
        scroll->SetContent(content);
        for (int i = 0; i < pages; ++i) pages_.push_back(MakePage(i));
    }
    // Page i has its centre at 200 + 400 i from the content's left edge. Page 2 sits at 1000, and
    // moving the content to -800 brings it to 200, the middle of the view.
    IPageContent* MakePage(int i) {
        RectTransform* r = MakeImage("Page" + std::to_string(i), content->GetNode(), {kWidth, 300},
                                     {0, 0.5f}, {0.5f, 0.5f}, {kWidth / 2 + i * kWidth, 0});
        return r->GetNode()->AddComponent<TestPage>();
    }
    void Build(int pages) {
        BuildView(pages);
        pager = view->GetNode()->AddComponent<PageScroll>();
        rt.Step();  // setup runs on the first frame and finishes at its end
    }
    // The toggle handed over is the pattern for the dots, with one child node for the on state and
    // one for the off state. The dots hang under the canvas, not the view, so destroying the view
    // leaves them in place.
    PageIndicator* MakeIndicator() {
        Node* dots = Node::Create("Dots", canvas);
        Node* t = Node::Create("Dot", dots);
        auto* toggle = t->AddComponent<PageIndicatorToggle>();
        toggle->SetOnNode(Node::Create("On", t));
        toggle->SetOffNode(Node::Create("Off", t));
        auto* indicator = dots->AddComponent<PageIndicator>();
        indicator->SetOriginalToggle(toggle);
        return indicator;
    }
    float X() const { return content->AnchoredPosition().x; }
    // Drags the content to x through the page scroll's handlers.
    void DragTo(float x) {
        // The pointer stays at one spot; the content is placed by hand between begin and end, so
        // the release happens at exactly x.
        auto e = Pointer({500, 250});
        pager->OnBeginDrag(e);
        content->SetAnchoredPosition({x, 0});
        pager->OnEndDrag(e);
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    PageScroll* pager = nullptr;
    std::vector<IPageContent*> pages_;
};

TEST_F(PageScrollTest, SetupShowsTheDefaultPageAtOnce) {
    BuildView(3);
    // Starts off any resting position, so that ending at 0 shows that setup moved the content.
    content->SetAnchoredPosition({-123, 0});
    pager = view->GetNode()->AddComponent<PageScroll>();
    pager->SetPageIndicator(MakeIndicator());
    rt.Step();
    ASSERT_TRUE(pager->HasSetup());
    EXPECT_EQ(pager->TotalPage(), 3);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(pager->CurrentPageContent(), pages_[0]);
    EXPECT_FALSE(pager->IsScrolling());
    EXPECT_NEAR(X(), 0, 1e-4f);
    EXPECT_EQ(pager->GetPageIndicator()->ActiveToggleCount(), 3);
}

// The page is the rounded position: -640 is 160 from page 2 and 240 from page 1, so it goes to 2,
// while -560 goes to 1. The tie at -200 stays on page 0, and -1200, beyond the last page, is held
// to 2.
TEST_F(PageScrollTest, ReleaseSnapsToThePageNearestTheViewportCentre) {
    Build(3);
    struct Case {
        float x;
        int page;
    } cases[] = {{-1.6f * kWidth, 2}, {-1.4f * kWidth, 1}, {-0.5f * kWidth, 0}, {-3 * kWidth, 2}};
    for (const Case& c : cases) {
        DragTo(c.x);
        EXPECT_EQ(pager->CurrentPage(), c.page) << c.x;
        // The easing shrinks the gap by an eighth per frame, so even a full page of 400 closes in
        // under 70 frames; 120 leaves room to spare.
        rt.StepFrames(120);
        EXPECT_FALSE(pager->IsScrolling()) << c.x;
        EXPECT_EQ(X(), -c.page * kWidth) << c.x;
    }
}

TEST_F(PageScrollTest, EasingClosesAnEighthPerFrameAndRaisesPageChangedOnArrival) {
    Build(3);
    std::vector<IPageContent*> prepared, changed, changedAction;
    pager->OnPreparePageChangingAsObservable().Subscribe(
        [&](IPageContent* p) { prepared.push_back(p); });
    pager->OnPageChangedAsObservable().Subscribe([&](IPageContent* p) { changed.push_back(p); });
    auto listener1 =
        pager->OnPageChanged.AddListener([&](IPageContent* p) { changedAction.push_back(p); });
    DragTo(-1.3f * kWidth);
    // The prepare event must have fired already at the release, before a frame has run.
    EXPECT_EQ(prepared, std::vector<IPageContent*>{pages_[1]});
    EXPECT_TRUE(pager->IsScrolling());
    EXPECT_FALSE(scroll->Enabled());  // the scroll view must not fight the easing
    float x = -1.3f * kWidth, target = -kWidth;
    int frames = 0;
    // Repeats the easing step by step: the gap starts at 120, the first frame covers 15 and leaves
    // x at -505. The loop ends once the gap is below 0.1, after about 54 frames, and until then no
    // arrival may be reported.
    while ((target - x) * (target - x) >= 0.01f) {
        x += (target - x) / 8;
        rt.Step();
        ++frames;
        ASSERT_NEAR(X(), x, 1e-3f) << frames;
        ASSERT_TRUE(changed.empty()) << frames;
    }
    // Within 0.1 of the target the next frame lands on it exactly, which is why the comparison
    // below needs no tolerance.
    rt.Step();
    EXPECT_EQ(X(), target);
    EXPECT_EQ(changed, std::vector<IPageContent*>{pages_[1]});
    EXPECT_EQ(changedAction, changed);
    EXPECT_TRUE(scroll->Enabled());
    EXPECT_FALSE(pager->IsScrolling());
}

// Turning back from the first page or on from the last keeps the index but still raises the
// prepare event, so the count goes 1, 2, 3 over the three accepted commands. An explicit index
// outside 0 to 2 throws instead of being held to the range.
TEST_F(PageScrollTest, PageCommandsAtTheEndsReselectTheSamePage) {
    Build(3);
    int prepared = 0;
    auto listener2 = pager->OnPreparePageChanging.AddListener([&](IPageContent*) { ++prepared; });
    pager->GoBackPage();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(prepared, 1);
    rt.StepFrames(2);
    EXPECT_EQ(X(), 0);
    pager->SetPage(2, true);
    pager->GoNextPage();
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_EQ(prepared, 3);
    EXPECT_THROW(pager->SetPage(3, false), std::out_of_range);
}

TEST_F(PageScrollTest, ButtonsTurnThePagesAndCallsBeforeSetupAreIgnored) {
    BuildView(3);
    Node* next = Node::Create("Next", canvas);
    auto* nextButton = next->AddComponent<Button>();
    Node* back = Node::Create("Back", canvas);
    auto* backButton = back->AddComponent<Button>();
    pager = view->GetNode()->AddComponent<PageScroll>();
    // Keeps the first frame from running setup, so the calls below reach a pager that has no pages
    // yet.
    pager->reloadOnStart = false;
    pager->SetGoNextButton(nextButton);
    pager->SetGoBackButton(backButton);
    rt.Step();
    pager->SetPage(2, true);
    DragTo(-kWidth);
    EXPECT_FALSE(pager->HasSetup());
    EXPECT_EQ(pager->CurrentPageContent(), nullptr);
    // Setup can be started by hand with the page to begin on; the clicks below then count from
    // page 1.
    pager->StartCoroutine(pager->Setup(1));
    rt.Step();
    EXPECT_EQ(X(), -kWidth);
    nextButton->OnClick().Invoke();
    EXPECT_EQ(pager->CurrentPage(), 2);
    // Two clicks without a frame between them turn two pages, 2 to 1 to 0, because the index moves
    // with the command and not with the easing.
    backButton->OnClick().Invoke();
    backButton->OnClick().Invoke();
    EXPECT_EQ(pager->CurrentPage(), 0);
    engine::Destroy(view->GetNode());
    rt.Step();
    nextButton->OnClick().Invoke();  // the subscription ended with the component
}

TEST_F(PageScrollTest, AutoScrollAdvancesOnlyWhileIdle) {
    struct Case {
        bool loop, reverse;
        int start;
        std::vector<int> pages;  // the current page after each interval
    } cases[] = {
        {false, false, 0, {1, 2, 2}},
        {true, false, 0, {1, 2, 0}},
        {true, true, 0, {2, 1, 0}},
        {false, true, 2, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // BuildView appends, so without this pages_ would still begin with the pages of the view
        // destroyed in the previous round.
        pages_.clear();
        Build(3);
        pager->SetPage(c.start, true);
        auto* autoScroll = view->GetNode()->AddComponent<AutoScroll>();
        autoScroll->interval = 1;
        autoScroll->loop = c.loop;
        autoScroll->reverse = c.reverse;
        std::vector<int> seen;
        // Listens to the prepare event because it also fires when an end page is reselected; that
        // is how the third entry of {1, 2, 2} gets recorded. Subscribing after SetPage keeps the
        // starting page out of the list.
        auto listener3 = pager->OnPreparePageChanging.AddListener(
            [&](IPageContent*) { seen.push_back(pager->CurrentPage()); });
        // Just past the one-second interval: long enough for the first turn, too short for a
        // second.
        rt.StepFrames(61);
        ASSERT_EQ(seen.size(), 1u);
        // The easing scroll holds the timer.
        EXPECT_TRUE(pager->IsScrolling() || seen.back() == pager->CurrentPage());
        while (pager->IsScrolling()) {
            // The elapsed time must stand still until the page has arrived, so the next interval
            // starts from a resting page.
            float held = autoScroll->ElapsedTime();
            rt.Step();
            EXPECT_EQ(autoScroll->ElapsedTime(), held);
        }
        rt.RunUntil([&] { return seen.size() == c.pages.size(); }, 600);
        EXPECT_EQ(seen, c.pages) << c.loop << c.reverse;
        engine::Destroy(view->GetNode());
        rt.Step();
    }
}

TEST_F(PageScrollTest, AutoScrollDoesNotCountWhileDragged) {
    Build(3);
    auto* autoScroll = view->GetNode()->AddComponent<AutoScroll>();
    autoScroll->interval = 1;
    rt.Step();
    auto e = Pointer({500, 250});
    // The drag is never ended, so the timer has to stay frozen through 120 frames, which would
    // otherwise be enough for a page turn.
    pager->OnBeginDrag(e);
    float held = autoScroll->ElapsedTime();
    rt.StepFrames(120);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(autoScroll->ElapsedTime(), held);
}

// The endless pager shows any number of pages through three clones. The inner pager counts the
// clones 0 to 2 and rests on the middle one at -400, while the page numbers checked here are those
// of the infinity page.
class InfinityPageTest : public PageScrollTest {
protected:
    // The content is widened by hand because BuildView(0) gives it no width. The pager must not
    // set itself up on the first frame, since the clones come from the infinity page's Setup. The
    // clones are placed right after that starts and before the next step, in which it finishes.
    // The change listener is added last, so setup itself isn't counted.
    void BuildInfinity(int total, int defaultPage) {
        BuildView(0);
        content->SetSizeDelta({3 * kWidth, 300});
        // As a layout is loaded: the fields are set before the components wake.
        view->GetNode()->SetActive(false);
        pager = view->GetNode()->AddComponent<PageScroll>();
        pager->reloadOnStart = false;
        IPageContent* original = MakePage(0);
        infinity = view->GetNode()->AddComponent<InfinityPage>();
        infinity->SetOriginalPageContent(original);
        indicator = MakeIndicator();
        infinity->SetPageIndicator(indicator);
        pager->SetPageIndicator(MakeIndicator());
        view->GetNode()->SetActive(true);
        rt.Step();
        setup = infinity->StartCoroutine(infinity->Setup(total, defaultPage));
        // The layout would place the three clones side by side.
        IPageContent* clones[] = {infinity->PreviousPageContent(), infinity->CurrentPageContent(),
                                  infinity->NextPageContent()};
        for (int i = 0; i < 3; ++i)
            if (clones[i])
                clones[i]->RectTransform()->SetAnchoredPosition({kWidth / 2 + i * kWidth, 0});
        rt.Step();
        changesListener = infinity->OnPageChanged.AddListener([this] { ++changes; });
    }
    std::vector<int> Pages() const {
        return {infinity->PreviousPage(), infinity->CurrentPage(), infinity->NextPage()};
    }

    InfinityPage* infinity = nullptr;
    PageIndicator* indicator = nullptr;
    engine::Connection changesListener;
    TaskHandle setup;
    int changes = 0;
};

// With five pages, page 0 has 4 before it and 1 after it. A release at -720 is nearest the third
// clone at -800, so page 1 becomes current and the view returns to -400. Releases at -80 go to the
// first clone: 1 to 0, then round to 4. Each drag needs its frames to finish, because the next one
// starts from the middle again.
TEST_F(InfinityPageTest, FlicksWrapRoundAndTheViewJumpsBackToTheMiddle) {
    BuildInfinity(5, 0);
    ASSERT_TRUE(setup.IsDone());
    ASSERT_FALSE(setup.Failed());
    EXPECT_EQ(pager->GetPageIndicator(), nullptr);  // the infinity page drives the dots
    EXPECT_EQ(pager->TotalPage(), 3);
    EXPECT_EQ(X(), -kWidth);
    EXPECT_EQ(Pages(), (std::vector<int>{4, 0, 1}));
    EXPECT_EQ(indicator->ActiveToggleCount(), 5);

    DragTo(-1.8f * kWidth);  // towards the next clone
    EXPECT_EQ(indicator->GetCurrentIndex(), 1);
    rt.StepFrames(120);
    EXPECT_EQ(Pages(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(X(), -kWidth);
    EXPECT_EQ(changes, 1);

    DragTo(-1.1f * kWidth);  // settles on the middle clone
    rt.StepFrames(120);
    EXPECT_EQ(Pages(), (std::vector<int>{0, 1, 2}));

    for (int i = 0; i < 2; ++i) {
        DragTo(-0.2f * kWidth);  // towards the previous clone, twice
        rt.StepFrames(120);
    }
    EXPECT_EQ(Pages(), (std::vector<int>{3, 4, 0}));
    EXPECT_EQ(indicator->GetCurrentIndex(), 4);
    EXPECT_EQ(X(), -kWidth);
}

TEST_F(InfinityPageTest, ASinglePageIsItsOwnNeighbourAndNoPagesIsAnError) {
    BuildInfinity(1, 0);
    EXPECT_EQ(Pages(), (std::vector<int>{0, 0, 0}));
    DragTo(-1.8f * kWidth);
    rt.StepFrames(120);
    EXPECT_EQ(Pages(), (std::vector<int>{0, 0, 0}));

    // Setup with no pages fails through its task handle, at once and without a frame being
    // stepped.
    TaskHandle none = infinity->StartCoroutine(infinity->Setup(0, 0));
    EXPECT_TRUE(none.Failed());
}

// The view stays inactive, so the components are copied before they wake. The copy's template
// reference must point into the copied tree, page under content under view, so destroying the
// first template empties one reference and leaves the other intact.
TEST_F(PageScrollTest, ACopiedEndlessPagerNamesItsOwnTemplateAndGonePagesReadAsNone) {
    BuildView(0);
    view->GetNode()->SetActive(false);
    IPageContent* original = MakePage(0);
    auto* infinity = view->GetNode()->AddComponent<InfinityPage>();
    infinity->SetOriginalPageContent(original);
    Node* copy = engine::Instantiate(view->GetNode(), canvas);
    IPageContent* copied = copy->GetComponent<InfinityPage>()->OriginalPageContent();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, original);
    EXPECT_EQ(copied->PageNode()->Parent()->Parent(), copy);
    engine::DestroyImmediate(original->PageNode());
    EXPECT_EQ(infinity->OriginalPageContent(), nullptr);
    EXPECT_NE(copy->GetComponent<InfinityPage>()->OriginalPageContent(), nullptr);
}

// Puts the handler on the middle page, which has a neighbour on both sides, and brings that page
// under the pointer. The handler is not given the pager; the click callback checks that it reports
// the right one.
class TouchHandlerTest : public PageScrollTest {
protected:
    void SetUp() override {
        Build(3);
        Node* page = pages_[1]->PageNode();
        page->AddComponent<EventTrigger>();
        handler = page->AddComponent<PageScrollableTouchHandler>();
        handler->OnClickAsObservable().Subscribe([&](PageScroll* p) {
            EXPECT_EQ(p, pager);
            ++clicks;
        });
        handler->OnLongTouchAsObservable().Subscribe([&](PageScroll*) { ++longTouches; });
        pager->SetPage(1, true);
        rt.Step();
    }

    PageScrollableTouchHandler* handler = nullptr;
    int clicks = 0, longTouches = 0;
};

TEST_F(TouchHandlerTest, ATapClicksOnceAndAHeldPressTouchesLong) {
    ScriptedInput input;
    input.Tap({500, 250});
    rt.StepFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longTouches, 0);
    EXPECT_EQ(pager->CurrentPage(), 1);  // the release snapped back to the page under the finger

    // The steps outlast the 65-frame hold, so the release is included: a long touch must not end
    // in a click as well.
    input.PressAndHold({500, 250}, 65);
    rt.StepFrames(70);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longTouches, 1);
}

TEST_F(TouchHandlerTest, ADragCancelsBothAndMovesThePages) {
    ScriptedInput input;
    // Moves 300 to the left, well over half a page, so the release belongs to page 2. Twelve
    // frames cover the drag and its release, and the index is already new while the easing still
    // has to run.
    input.Drag({500, 250}, {200, 250}, 10);
    rt.StepFrames(12);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(longTouches, 0);
    EXPECT_EQ(pager->CurrentPage(), 2);
    rt.StepFrames(120);
    EXPECT_EQ(X(), -2 * kWidth);
}

}  // namespace
}  // namespace scroll_test
