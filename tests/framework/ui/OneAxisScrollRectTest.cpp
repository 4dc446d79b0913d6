/*
 * Checks the horizontal and vertical scroll views against values worked out in the tests: elastic
 * pull, inertia, wheel steps, normalized positions and scroll bars. The fixtures place 1000-unit
 * content in a 500-unit view and 1200 in 400, so the resting ranges are 0 to -500 in x and 0 to
 * 800 in y. Tests call the pointer handlers directly and step frames for whatever moves over time.
 * SpringStep gives them a second calculation of the spring to compare with frame by frame.
 */
#include <cmath>

#include "engine/ui/Scrollbar.h"
#include "framework/ui/HorizontalScrollRect.h"
#include "framework/ui/VerticalScrollRect.h"
#include "tests/framework/ui/ScrollFixture.h"

namespace scroll_test {
namespace {

using Vornex::UI::HorizontalScrollRect;
using Vornex::UI::MovementType;
using Vornex::UI::RubberDelta;
using Vornex::UI::ScrollbarVisibility;
using Vornex::UI::VerticalScrollRect;

constexpr float kDt = tarvik_test::TestRuntime::kFrame;

// The reference spring step, written out separately from the widget's.
float SpringStep(float c, float t, float& v, float s, float dt) {
    // A critically damped spring, where k approximates exp(-x). With s = 0.1 and frames of 1/60 s,
    // x is 1/3 and k about 0.717. The speed v is both input and output, so the caller has to carry
    // it from frame to frame, and s must not be zero.
    float w = 2 / s, x = w * dt, k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = c - t, tmp = (v + w * change) * dt;
    v = (v - w * tmp) * k;
    float out = t + (change + tmp) * k;
    // Stops at the target when the step reaches or crosses it. From c = 49.5 towards t = 0 the
    // left side is false, and the two sides agree once out is 0 or less.
    if ((t - c > 0) == (out > t)) out = t, v = 0;
    return out;
}

class HorizontalTest : public ScrollTest {
protected:
    HorizontalTest() {
        view = MakeImage("Scroll", canvas, {500, 300});
        scroll = view->GetNode()->AddComponent<HorizontalScrollRect>();
        // Anchored and pivoted at the left, so x = 0 means the left edges meet and x = -500 means
        // the right edges do.
        content = MakeImage("Content", view->GetNode(), {1000, 300}, {0, 0.5f}, {0, 0.5f});
        scroll->SetContent(content);
        rt.Step();
    }
    float X() const { return content->AnchoredPosition().x; }
    // Presses at a screen x, drags to another and releases, all between two frames.
    void DragBy(float fromX, float toX) {
        // The drag is still open when this returns. Tests that need it to end call Release, which
        // lets them run a frame in between.
        auto e = Pointer({fromX, 250});
        scroll->OnInitializePotentialDrag(e);
        scroll->OnBeginDrag(e);
        auto m = Pointer({toX, 250});
        scroll->OnDrag(m);
    }
    void Release() {
        auto e = Pointer({0, 0});
        scroll->OnEndDrag(e);
    }

    RectTransform* view;
    RectTransform* content;
    HorizontalScrollRect* scroll;
};

TEST_F(HorizontalTest, ElasticOvershootStandsAtTheRubberDeltaAndSpringsBackFrameByFrame) {
    // Pulling the left edge 100 units into a 500-unit view leaves it 49.5 units in.
    DragBy(500, 600);
    // The function takes the correction that would bring the content back, so a pull of 100 to the
    // right goes in as -100 and the result is negated: (1 - 1 / 1.11) * 500 is about 49.55.
    float expected = -RubberDelta(-100, 500);
    EXPECT_NEAR(expected, (1 - 1 / 1.11f) * 500, 1e-3f);
    EXPECT_NEAR(X(), expected, 1e-3f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);  // the other axis never moves

    // Hold still for a frame so the release speed is known, then follow the spring.
    rt.Step();
    Release();
    // The spring starts from the speed built up during the drag, so the reference has to start
    // from the same value and not from zero.
    float v = scroll->Velocity().x;
    float x = X();
    int frames = 0;
    while (std::fabs(x) > 0.2f && frames < 120) {
        float next = SpringStep(x, 0, v, 0.1f, kDt);
        if (std::fabs(v) < 1) v = 0;  // the horizontal view drops slow spring speeds
        if (v != 0) x = next;         // and then leaves the frame's step unapplied
        rt.Step();
        ++frames;
        ASSERT_NEAR(X(), x, 1e-3f) << "frame " << frames;
        ASSERT_NEAR(scroll->Velocity().x, v, 1e-2f) << "frame " << frames;
    }
    // More than five frames rules out a view that jumps straight back, and the upper limit keeps a
    // view that never settles from looping forever.
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, 120);
    // Slow speeds are dropped, so the content comes to rest a fraction of a unit from the edge.
    rt.StepFrames(30);
    EXPECT_NEAR(X(), 0, 0.2f);
    EXPECT_EQ(scroll->Velocity().x, 0);
}

TEST_F(HorizontalTest, ClampedDragAndWheelStopExactlyAtTheEdges) {
    scroll->SetMovementType(MovementType::Clamped);
    DragBy(500, 700);
    EXPECT_EQ(X(), 0);
    // Asks for x = -1500, three times the 500 units that can be scrolled.
    DragBy(500, -1000);
    EXPECT_FLOAT_EQ(X(), -500);  // right edge on the view's right edge
    Release();
    rt.StepFrames(30);
    EXPECT_FLOAT_EQ(X(), -500);

    // One wheel step is 300 units: -500 becomes -200, and the second step would reach 100 but is
    // cut to 0.
    scroll->SetScrollSensitivity(300);
    auto wheel = Pointer({500, 250}, {0, -1});  // -dy: moves the content right
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(X(), -200);
    scroll->OnScroll(wheel);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(HorizontalTest, WheelStepsUseTheDominantComponent) {
    scroll->SetScrollSensitivity(30);
    // Starting at -200, the cases visit -230, -170, -140, -80 and -50, so no edge takes part. The
    // sign tells which component was used: y moves the content against its sign and x with it. The
    // tie {1, 1} gives 30, so x wins; y would have given -30.
    content->SetAnchoredPosition({-200, 0});
    struct Case {
        Vector2 delta;
        float moved;
    } cases[] = {{{0, 1}, -30}, {{0, -2}, 60}, {{1, 0}, 30}, {{2, 1}, 60}, {{1, 1}, 30}};
    for (const Case& c : cases) {
        float before = X();
        auto e = Pointer({500, 250}, c.delta);
        scroll->OnScroll(e);
        EXPECT_FLOAT_EQ(X() - before, c.moved) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(content->AnchoredPosition().y, 0);
    }
}

TEST_F(HorizontalTest, InertiaDecaysByTheRateEachSecondAndStopsBelowOneUnit) {
    // The content coasts from -250 to about -680, past the edge at -500, where clamping or the
    // spring would spoil the comparison.
    scroll->SetMovementType(MovementType::Unrestricted);
    content->SetAnchoredPosition({-250, 0});
    rt.Step();
    scroll->SetVelocity({-1000, 0});
    float x = X(), v = -1000;
    for (int i = 0; i < 60; ++i) {
        // The speed decays before it is applied: the first frame brings -1000 to about -967 and
        // moves the content about 16.1 units. Swapping the two lines would put the reference ahead
        // from the first frame.
        v *= std::pow(0.135f, kDt);
        x += v * kDt;
        rt.Step();
        ASSERT_NEAR(X(), x, 1e-2f) << "frame " << i;
    }
    EXPECT_NEAR(scroll->Velocity().x, -135, 0.5f);  // 13.5 % after one second
    // Falling from 135 to 1 takes about 147 more frames at this rate, so 600 is just a guard
    // against a speed that never ends.
    ASSERT_TRUE(rt.RunUntil([&] { return scroll->Velocity().x == 0; }, 600));
    float stopped = X();
    rt.StepFrames(10);
    EXPECT_EQ(X(), stopped);
}

TEST_F(HorizontalTest, ReleaseSpeedIsASmoothedAverageOfTheDrag) {
    scroll->SetMovementType(MovementType::Unrestricted);
    auto e = Pointer({500, 250});
    scroll->OnBeginDrag(e);
    // Ten units per frame to the left, which is -600 units per second.
    float measured = -10 / kDt;
    float v = 0;
    for (int i = 1; i <= 5; ++i) {
        auto m = Pointer({500.0f - 10 * i, 250});
        scroll->OnDrag(m);
        rt.Step();
        // A frame closes one sixth of the gap to the measured speed: -100 after the first, about
        // -183 after the second. The limit of 1 keeps a long frame from overshooting the measured
        // value.
        v = v + (measured - v) * std::min(1.0f, 10 * kDt);
        ASSERT_NEAR(scroll->Velocity().x, v, 0.05f);
    }
    // A press on a moving list stops it before any drag starts.
    Release();
    auto press = Pointer({500, 250});
    scroll->OnInitializePotentialDrag(press);
    EXPECT_EQ(scroll->Velocity().x, 0);
    // Other buttons are ignored.
    scroll->SetVelocity({5, 0});
    press.button = PointerEventData::InputButton::Right;
    scroll->OnInitializePotentialDrag(press);
    EXPECT_EQ(scroll->Velocity().x, 5);
}

TEST_F(HorizontalTest, ZeroTimeFrameKeepsTheSpeedFinite) {
    auto e = Pointer({500, 250});
    scroll->OnBeginDrag(e);
    auto m = Pointer({400, 250});
    scroll->OnDrag(m);
    // The content has moved but no time has passed, so dividing distance by time would give an
    // infinite speed, which the smoothing would carry into later frames.
    rt.Step(0);
    EXPECT_TRUE(std::isfinite(scroll->Velocity().x));
    EXPECT_TRUE(std::isfinite(X()));
}

TEST_F(HorizontalTest, NarrowContentCountsAsWideAsTheViewAndIsHeldAtItsEdge) {
    // 200 units in a 500-unit view leave nothing to scroll. Counted as 500 wide, the content has a
    // range of zero, and the position must read 0 instead of the result of a division by zero.
    content->SetSizeDelta({200, 300});
    rt.Step();
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    // Pivot 0 grows the box to the right: dragging left pulls it back to the left edge.
    DragBy(500, 400);
    EXPECT_LT(X(), 0);
    Release();
    rt.StepFrames(120);
    EXPECT_NEAR(X(), 0, 0.2f);

    scroll->SetMovementType(MovementType::Clamped);
    content->SetAnchoredPosition({0, 0});
    // Clamped mode refuses the move outright, so the check is for exactly 0, not for a spring that
    // settles nearby.
    DragBy(500, 300);
    EXPECT_EQ(X(), 0);
}

TEST_F(HorizontalTest, NormalizedPositionMapsTheEdgesToZeroAndOne) {
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    // A normalized value p stands for x = -500 * p, so 1, 0.5 and 0.6 give -500, -250 and -300.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(X(), -500);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(X(), -250);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0.5f);

    // A change of 0.01 units or less does nothing, and the speed stays.
    scroll->SetVelocity({40, 0});
    // Asks for a move of about 0.005 units, below the limit, so the speed of 40 survives. The real
    // move to 0.6 further down clears it.
    scroll->SetHorizontalNormalizedPosition(0.5f + 0.005f / 500);
    EXPECT_FLOAT_EQ(X(), -250);
    EXPECT_EQ(scroll->Velocity().x, 40);
    scroll->SetHorizontalNormalizedPosition(0.6f);
    EXPECT_FLOAT_EQ(X(), -300);
    EXPECT_EQ(scroll->Velocity().x, 0);
    // A target that is not a number leaves the content where it is.
    scroll->SetHorizontalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(X(), -300);
}

TEST_F(HorizontalTest, ValueChangedReportsTheNormalizedPositionOnce) {
    std::vector<float> seen;
    scroll->SetOnValueChanged([&](Vector2 p) { seen.push_back(p.x); });
    // Idle frames must not call back. After the single move, two frames run but one report is due,
    // with 100 / 500 = 0.2.
    rt.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    content->SetAnchoredPosition({-100, 0});
    rt.StepFrames(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 0.2f);
}

TEST_F(HorizontalTest, WithoutContentEverythingIsIgnored) {
    // The view lets go of the content, but the rectangle itself still exists, so X() can show that
    // the drag and the wheel left it alone.
    scroll->SetContent(nullptr);
    EXPECT_FALSE(scroll->IsActive());
    DragBy(500, 600);
    auto wheel = Pointer({500, 250}, {0, 1});
    scroll->OnScroll(wheel);
    rt.Step();
    EXPECT_EQ(X(), 0);
}

TEST_F(HorizontalTest, ScriptedDragMovesTheContentWithTheFinger) {
    scroll->SetMovementType(MovementType::Clamped);
    // Without inertia the content stays where the finger left it. The five moves run from 480 to
    // 400 in steps of 20, and the first 20 pixels go into starting the drag, leaving 80.
    scroll->SetInertia(false);
    ScriptedInput input;
    input.Drag({500, 250}, {400, 250}, 5);
    rt.StepFrames(8);
    // The drag starts at the first move past the 15-pixel threshold (480).
    EXPECT_FLOAT_EQ(X(), -80);
    EXPECT_FALSE(scroll->IsDragging());
}

class VerticalTest : public ScrollTest {
protected:
    VerticalTest() {
        view = MakeImage("Scroll", canvas, {300, 400});
        scroll = view->GetNode()->AddComponent<VerticalScrollRect>();
        // Anchored and pivoted at the top, so y = 0 means the top edges meet and y = 800 means the
        // bottom edges do.
        content = MakeImage("Content", view->GetNode(), {300, 1200}, {0.5f, 1}, {0.5f, 1});
        scroll->SetContent(content);
        rt.Step();
    }
    float Y() const { return content->AnchoredPosition().y; }

    RectTransform* view;
    RectTransform* content;
    VerticalScrollRect* scroll;
};

TEST_F(VerticalTest, ElasticPullBackKeepsSlowSpeedsAndFinishesByTheSpringItself) {
    // Pulled 80 units down past the top edge.
    auto e = Pointer({500, 250});
    scroll->OnBeginDrag(e);
    auto m = Pointer({500, 170});
    scroll->OnDrag(m);
    // The sign is the reverse of the horizontal case: content below its top edge has a negative y,
    // while the correction passed in is positive.
    EXPECT_NEAR(Y(), -RubberDelta(80, 400), 1e-3f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0);
    rt.Step();
    auto up = Pointer({500, 170});
    scroll->OnEndDrag(up);
    float v = scroll->Velocity().y, y = Y();
    bool sawSlowSpeed = false;
    int frames = 0;
    while (y != 0 && frames < 200) {
        float next = SpringStep(y, 0, v, 0.1f, kDt);
        // Notes that the comparison really reached speeds below 1. The horizontal view would drop
        // these; here the content has to keep following the spring through them.
        if (v != 0 && std::fabs(v) < 1) sawSlowSpeed = true;
        if (v != 0)
            y = next;
        else
            break;  // the spring overshot: speed zero, the last step is not applied
        rt.Step();
        ++frames;
        ASSERT_NEAR(Y(), y, 1e-3f) << "frame " << frames;
    }
    EXPECT_TRUE(sawSlowSpeed);
    rt.StepFrames(60);
    EXPECT_NEAR(Y(), 0, 1e-3f);
}

TEST_F(VerticalTest, WheelAndClampOnTheVerticalAxis) {
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetScrollSensitivity(100);
    auto down = Pointer({500, 250}, {0, -1});  // wheel down: content moves up
    scroll->OnScroll(down);
    EXPECT_FLOAT_EQ(Y(), 100);
    auto side = Pointer({500, 250}, {3, 1});  // x dominant
    // The x component keeps its sign: 3 * 100 takes the content from 100 to 400. Using y would
    // have moved it back by 100.
    scroll->OnScroll(side);
    EXPECT_FLOAT_EQ(Y(), 400);
    // Ten steps of 100 would reach 1400, but the range ends at 1200 - 400 = 800.
    for (int i = 0; i < 10; ++i) scroll->OnScroll(down);
    EXPECT_FLOAT_EQ(Y(), 800);  // bottom edge on the view's bottom edge
    // The vertical value counts from the bottom, so 0 is the end of the content and setting 1
    // returns to y = 0.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

// ---- scroll bars and layout passes ----

TEST_F(HorizontalTest, BarShrinksByTheOverStretch) {
    RectTransform* barRect = MakeImage("Bar", view->GetNode(), {500, 20}, {0.5f, 0}, {0.5f, 0});
    auto* bar = barRect->GetNode()->AddComponent<Scrollbar>();
    scroll->SetHorizontalScrollbar(bar);
    rt.Step();
    // The handle covers the visible share, 500 / 1000. An over-stretch of 50 takes that much off
    // the visible part, which gives 0.45 below.
    EXPECT_NEAR(bar->Size(), 0.5f, 1e-5f);
    content->SetAnchoredPosition({50, 0});  // 50 units past the left edge
    rt.Step();  // the late step reports with the offset of the over-stretch
    EXPECT_NEAR(bar->Size(), (500 - 50) / 1000.0f, 1e-5f);

    // The bar drives the position.
    scroll->SetMovementType(MovementType::Clamped);
    // Back at the left edge before the bar is used, so the whole move to -500 comes from the bar's
    // value. It happens inside SetValue, with no frame in between.
    content->SetAnchoredPosition({0, 0});
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(X(), -500);
}

TEST_F(ScrollTest, AutoHideAndExpandShrinksTheViewOnlyWhileTheBarIsNeeded) {
    // The view and the bar are children of the component's node.
    RectTransform* own = MakeImage("Scroll", canvas, {500, 300});
    // The viewport and the bar both sit under the component's node, which is what lets the view
    // make room for the bar; a bar placed elsewhere gives SliderExpand false.
    RectTransform* viewport = MakeRect("Viewport", own->GetNode(), {500, 300});
    RectTransform* content =
        MakeImage("Content", viewport->GetNode(), {400, 300}, {0, 0.5f}, {0, 0.5f});
    RectTransform* barRect = MakeImage("Bar", own->GetNode(), {300, 20}, {0.5f, 0}, {0.5f, 0});
    auto* bar = barRect->GetNode()->AddComponent<Scrollbar>();
    auto* scroll = own->GetNode()->AddComponent<HorizontalScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontalScrollbar(bar);
    scroll->SetHorizontalScrollbarSpacing(5);
    scroll->SetHorizontalScrollbarVisibility(ScrollbarVisibility::AutoHideAndExpandViewport);
    // 400 units fit into 500, so the bar has to hide and the viewport fill the whole node at 500
    // by 300.
    rt.StepFrames(2);
    EXPECT_TRUE(scroll->SliderExpand());
    EXPECT_FALSE(barRect->GetNode()->ActiveSelf());
    EXPECT_EQ(viewport->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(viewport->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(viewport->GetRect().height, 300);
    EXPECT_EQ(viewport->GetRect().width, 500);
    // The bar spans its parent's width.
    EXPECT_EQ(barRect->AnchorMin().x, 0);
    EXPECT_EQ(barRect->AnchorMax().x, 1);
    EXPECT_EQ(barRect->GetRect().width, 500);

    // Exactly 0.01 wider is not enough.
    content->SetSizeDelta({500.01f, 300});
    rt.StepFrames(2);
    EXPECT_FALSE(barRect->GetNode()->ActiveSelf());

    content->SetSizeDelta({900, 300});
    // 900 units no longer fit, so the bar appears and the viewport gives up its height of 20 plus
    // the spacing of 5, leaving 275.
    rt.StepFrames(3);
    EXPECT_TRUE(barRect->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(viewport->GetRect().height, 300 - 25);
}

TEST_F(HorizontalTest, BarOutsideTheComponentOnlyHidesAndShows) {
    // The bar is a child of the canvas, not of the scroll view. It still hides for 300 units and
    // shows for 800, but the view keeps its full height of 300.
    RectTransform* barRect = MakeImage("Bar", canvas, {500, 20});
    auto* bar = barRect->GetNode()->AddComponent<Scrollbar>();
    scroll->SetHorizontalScrollbar(bar);
    scroll->SetHorizontalScrollbarVisibility(ScrollbarVisibility::AutoHideAndExpandViewport);
    content->SetSizeDelta({300, 300});
    rt.StepFrames(2);
    EXPECT_FALSE(scroll->SliderExpand());
    EXPECT_FALSE(barRect->GetNode()->ActiveSelf());
    content->SetSizeDelta({800, 300});
    rt.StepFrames(2);
    EXPECT_TRUE(barRect->GetNode()->ActiveSelf());
    EXPECT_EQ(view->GetRect().height, 300);
}

TEST_F(ScrollTest, PermanentBarIsForcedVisibleOnlyByTheHorizontalView) {
    RectTransform* hv = MakeImage("H", canvas, {500, 300});
    auto* h = hv->GetNode()->AddComponent<HorizontalScrollRect>();
    h->SetContent(MakeImage("HC", hv->GetNode(), {1000, 300}));
    auto* hbar = MakeImage("HB", canvas, {500, 20})->GetNode()->AddComponent<Scrollbar>();
    h->SetHorizontalScrollbar(hbar);

    RectTransform* vv = MakeImage("V", canvas, {300, 400});
    auto* v = vv->GetNode()->AddComponent<VerticalScrollRect>();
    // Both contents are longer than their views, so the different results below cannot come from
    // one of them fitting.
    v->SetContent(MakeImage("VC", vv->GetNode(), {300, 1000}));
    auto* vbar = MakeImage("VB", canvas, {20, 400})->GetNode()->AddComponent<Scrollbar>();
    v->SetVerticalScrollbar(vbar);
    rt.Step();

    // Neither view was given a visibility mode. After both bars are hidden by hand, one step
    // brings the horizontal bar back and leaves the vertical one hidden.
    hbar->GetNode()->SetActive(false);
    vbar->GetNode()->SetActive(false);
    rt.Step();
    EXPECT_TRUE(hbar->GetNode()->ActiveSelf());
    EXPECT_FALSE(vbar->GetNode()->ActiveSelf());
}

TEST_F(HorizontalTest, DisablingDropsTheSpeedAndTheRebuiltFlag) {
    EXPECT_TRUE(scroll->HasRebuiltLayout());
    scroll->SetVelocity({300, 0});
    // Disabling takes effect inside the call, so both values are checked without a step. After
    // enabling, a frame has to run before the layout counts as rebuilt again.
    scroll->SetEnabled(false);
    EXPECT_EQ(scroll->Velocity().x, 0);
    EXPECT_FALSE(scroll->HasRebuiltLayout());
    scroll->SetEnabled(true);
    rt.Step();
    EXPECT_TRUE(scroll->HasRebuiltLayout());
}

}  // namespace
}  // namespace scroll_test
