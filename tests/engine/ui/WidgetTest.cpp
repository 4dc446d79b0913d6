/*
 * Drives the UI widgets on live canvases and checks what comes out: which node a point hits, where
 * rows are laid out, how a scroll view and its bar move each other, and which vertices a filled
 * image has. Gestures reach the widgets through ScriptedInput over several frames, or by calling
 * the scroll view's drag handlers directly. What the scroll view passes to its bar is read after a
 * stepped frame, while a value set on the bar moves the content at once.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// A vertical list 200 high over content 1000 high, with a vertical scroll bar.
struct ScrollList {
    // Plain pointers to components in the scene; the struct does not keep them alive.
    ScrollRect* scroll;
    RectTransform* content;
    Scrollbar* bar;
};

class WidgetTest : public UiTest {
protected:
    ScrollList MakeScrollList(Canvas* c) {
        Image* view = MakeBox("View", c->GetNode(), {0, 0}, {200, 200});
        auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        auto* content =
            MakeBox("Content", view->GetNode(), {0, 0}, {200, 1000})->GetRectTransform();
        // Anchored to the view's top edge with the pivot at the content's own top, so the anchored
        // y is the distance scrolled: 0 at the top, 1000 - 200 = 800 at the bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // Set after the anchors, because its meaning depends on them: a width of 0 is now the
        // view's full width.
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Image* barImage = MakeBox("Bar", c->GetNode(), {300, 0}, {20, 200});
        auto* bar = barImage->GetNode()->AddComponent<Scrollbar>();
        // Value 1 is the top of the bar, which matches the scroll view's normalised position.
        bar->SetDirection(Scrollbar::Direction::BottomToTop);
        auto* handle = MakeBox("Handle", barImage->GetNode(), {0, 0}, {0, 0})->GetRectTransform();
        // The bar places its handle by moving these anchors, so the handle's own size is 0 and it
        // fills the span between them.
        handle->SetAnchors({0, 0}, {1, 1});
        bar->SetHandleRect(handle);
        scroll->SetVerticalScrollbar(bar);
        return {scroll, content, bar};
    }
};

Node* TopHit(EventSystem* es, Vector2 p) {
    PointerEventData e(es);
    e.position = p;
    std::vector<RaycastResult> hits;
    es->RaycastAll(e, hits);
    // The hits come topmost first; a point over nothing gives null.
    return hits.empty() ? nullptr : hits.front().node.Get();
}

TEST_F(WidgetTest, SwitchedOffCanvasTakesNoTaps) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), box->GetNode());
    // A canvas that is switched off draws nothing, so nothing on it can be tapped.
    c->SetEnabled(false);
    // No frame is stepped, so the switch takes effect on the very next raycast.
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), nullptr);
    c->SetEnabled(true);
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), box->GetNode());
}

TEST_F(WidgetTest, NestedCanvasWithOverrideSortingDrawsAndHitsAbove) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 3);
    MakeBox("Cover", high->GetNode(), {0, 0}, {300, 300});
    Image* popup = MakeBox("Popup", low->GetNode(), {0, 0}, {100, 100});
    auto* nested = popup->GetNode()->AddComponent<Canvas>();
    popup->GetNode()->AddComponent<GraphicRaycaster>();
    // Without override sorting the nested canvas sorts with its parent, under the cover.
    nested->SetSortingOrder(10);
    EXPECT_EQ(nested->SortingOrder(), 0);
    EXPECT_EQ(TopHit(eventSystem, {500, 250})->Name(), "Cover");
    nested->SetOverrideSorting(true);
    // The 10 set earlier was stored while the parent's order applied, and it comes into force now
    // without being set again.
    EXPECT_EQ(nested->SortingOrder(), 10);
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), popup->GetNode());
}

TEST_F(WidgetTest, CanvasGroupThatIsNotInteractableDisablesButtonsBelow) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    auto* button = box->GetNode()->AddComponent<Button>();
    int clicks = 0;
    auto listener1 = button->OnClick().AddListener([&] { ++clicks; });
    auto* group = c->GetNode()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    group->SetAlpha(0.5f);
    // The group sits on the canvas, so its alpha reaches the box from above.
    EXPECT_FLOAT_EQ(box->InheritedAlpha(), 0.5f);
    ScriptedInput input;
    input.TapNode("Canvas/Box");
    // Two frames are enough for a whole tap, as the second tap below shows with its one click, so
    // the zero here is due to the group.
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    // The button's own switch was never touched; the group alone puts it in this state.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    input.TapNode("Canvas/Box");
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, VerticalGroupStacksChildrenFromTheTop) {
    Canvas* c = MakeCanvas("Canvas");
    Image* column = MakeBox("Column", c->GetNode(), {0, 0}, {200, 300});
    auto* group = column->GetNode()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, so this is 10 above the first row.
    group->SetPadding({0, 0, 10, 0});
    group->SetSpacing(5);
    // With both height switches off the rows keep their 40 and share out no spare space; with both
    // width switches on they grow from 50 to the column's 200.
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(true);
    group->SetChildControlWidth(true);
    std::vector<Image*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(MakeBox("Row" + std::to_string(i), column->GetNode(), {}, {50, 40}));
    // Lays out at once, since no frame is stepped in this test.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column->GetRectTransform());
    Rect parent = column->GetRectTransform()->GetRect();
    for (int i = 0; i < 3; ++i) {
        auto corners = rows[i]->GetRectTransform()->GetLocalCorners();
        // The row's top-left corner in the column's coordinates, which hold its rectangle as well.
        Vector3 top = rows[i]->GetNode()->LocalPosition() + corners[1];
        // Each row is 40 high plus 5 spacing, so the tops lie 10, 55 and 100 below the column's
        // top.
        EXPECT_NEAR(parent.yMax() - top.y, 10 + i * 45, 1e-3f) << i;
        EXPECT_NEAR(rows[i]->GetRectTransform()->GetRect().width, 200, 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ(group->preferredHeight(), 10 + 3 * 40 + 2 * 5);
}

TEST_F(WidgetTest, ScrollBarFollowsTheContentAndMovesIt) {
    Canvas* c = MakeCanvas("Canvas");
    auto list = MakeScrollList(c);
    std::vector<float> barValues;
    auto listener2 =
        list.bar->OnValueChanged().AddListener([&](float v) { barValues.push_back(v); });
    rt.Step();
    // At the top: the whole content below the view, a fifth of it shown.
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_NEAR(list.bar->Value(), 1, 1e-4f);
    EXPECT_NEAR(list.bar->Size(), 0.2f, 1e-4f);
    // The handle covers the top fifth of the bar.
    EXPECT_NEAR(list.bar->HandleRect()->AnchorMin().y, 0.8f, 1e-4f);

    // Moving the content updates the bar without the bar's event.
    list.content->SetAnchoredPosition({0, 400});
    rt.Step();
    // 400 of the 800 that can be scrolled, so 1 - 400 / 800.
    EXPECT_NEAR(list.bar->Value(), 0.5f, 1e-4f);
    // The first synchronisation was silent too: nothing has been recorded since the listener was
    // added.
    EXPECT_TRUE(barValues.empty());

    // Setting the bar moves the content and stops its motion.
    list.scroll->SetVelocity({0, 300});
    list.bar->SetValue(0);
    EXPECT_EQ(barValues, (std::vector<float>{0}));
    // Value 0 is the bottom, so the content jumps the whole 800, with no frame stepped.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 800, 1e-3f);
    EXPECT_EQ(list.scroll->Velocity(), Vector2());
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(WidgetTest, ScrollViewHandlersCalledDirectlyDragTheContentAndFlingIt) {
    Canvas* c = MakeCanvas("Canvas");
    auto list = MakeScrollList(c);
    rt.Step();
    PointerEventData e(eventSystem);
    e.position = {500, 250};
    // No input module fills in the event here, so the press position is set by hand before the
    // handlers run in their usual order.
    e.pressPosition = e.position;
    list.scroll->OnInitializePotentialDrag(e);
    list.scroll->OnBeginDrag(e);
    EXPECT_TRUE(list.scroll->IsDragging());
    for (int i = 1; i <= 4; ++i) {
        // The pointer rises 20 each pass, and the step after each move lets the scroll view see
        // the motion spread over frames.
        e.position = {500, 250.0f + 20 * i};
        list.scroll->OnDrag(e);
        rt.Step();
    }
    // Four moves of 20; one pixel is one canvas unit here.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 80, 1e-3f);
    list.scroll->OnEndDrag(e);
    EXPECT_FALSE(list.scroll->IsDragging());
    EXPECT_GT(list.scroll->Velocity().y, 0);
    rt.StepFrames(5);
    EXPECT_GT(list.content->AnchoredPosition().y, 80);  // inertia carries it on
    list.scroll->StopMovement();
    float y = list.content->AnchoredPosition().y;
    rt.StepFrames(3);
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, y);
    // The horizontal switch is off: x never moves.
    EXPECT_FLOAT_EQ(list.content->AnchoredPosition().x, 0);
}

TEST_F(WidgetTest, FilledImageMeshCoversTheFilledPart) {
    Canvas* c = MakeCanvas("Canvas");
    Image* bar = MakeBox("Gauge", c->GetNode(), {0, 0}, {200, 20});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    bar->UpdateGeometry();
    auto xExtent = [&] {
        // Starts inverted, so an empty mesh would give nonsense; the empty case below therefore
        // checks the vertices instead.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : bar->GetMesh().vertices) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return std::pair{lo, hi};
    };
    // The box spans x -100..100, and a quarter of its 200 is 50 from the left end.
    EXPECT_EQ(xExtent(), (std::pair{-100.0f, -50.0f}));
    bar->SetFillOrigin(1);  // from the right
    bar->UpdateGeometry();
    EXPECT_EQ(xExtent(), (std::pair{50.0f, 100.0f}));
    bar->SetFillAmount(0);
    bar->UpdateGeometry();
    EXPECT_TRUE(bar->GetMesh().vertices.empty());
    bar->SetFillAmount(3);  // clamped
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(WidgetTest, DraggingTheScrollBarHandleScrollsTheList) {
    Canvas* c = MakeCanvas("Canvas");
    auto list = MakeScrollList(c);
    rt.Step();
    // The bar runs from y 150 to 350 on screen; its handle covers the top fifth, 310..350.
    ScriptedInput input;
    // From the middle of the handle to the middle of its lowest place, 150..190. That is 160
    // pixels, the bar's 200 less the handle's 40, so the value goes from 1 to 0.
    input.Drag({800, 330}, {800, 170}, 8);
    rt.StepFrames(10);
    EXPECT_NEAR(list.bar->Value(), 0, 0.02f);
    // The tolerance is that of the bar, 0.02 of the 800 that can be scrolled.
    EXPECT_NEAR(list.content->AnchoredPosition().y, 800, 16);
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), list.bar->Value(), 0.02f);
}

TEST_F(WidgetTest, AutoHiddenScrollBarShowsOnlyWhenTheContentOverflows) {
    Canvas* c = MakeCanvas("Canvas");
    auto list = MakeScrollList(c);
    list.scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    rt.Step();
    EXPECT_TRUE(list.bar->GetNode()->ActiveSelf());
    // 150 fits in the 200 high view, so there is nothing to scroll.
    list.content->SetSizeDelta({0, 150});
    rt.Step();
    EXPECT_FALSE(list.bar->GetNode()->ActiveSelf());
    list.content->SetSizeDelta({0, 600});
    rt.Step();
    // The bar comes back after its node was inactive, so it is the scroll view that watches the
    // size.
    EXPECT_TRUE(list.bar->GetNode()->ActiveSelf());
}

TEST_F(WidgetTest, InputSwitchedOffMidDragEndsTheDrag) {
    Canvas* c = MakeCanvas("Canvas");
    auto list = MakeScrollList(c);
    rt.Step();
    ScriptedInput input;
    input.Drag({500, 250}, {500, 330}, 4);
    // Three frames into a drag of four steps, so the pointer is still down.
    rt.StepFrames(3);
    ASSERT_TRUE(list.scroll->IsDragging());
    eventSystem->SetEnabled(false);
    // Checked before any further frame: switching off the event system ends the drag by itself,
    // without waiting for a release.
    EXPECT_FALSE(list.scroll->IsDragging());
    rt.StepFrames(3);
    eventSystem->SetEnabled(true);
}

}  // namespace
}  // namespace ui_test
