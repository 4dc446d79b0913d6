#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using EventSystemTest = UiTest;
using V = std::vector<std::string>;

Node* TopHit(EventSystem* es, Vector2 p) {
    PointerEventData e(es);
    e.position = p;
    std::vector<RaycastResult> hits;
    es->RaycastAll(e, hits);
    return hits.empty() ? nullptr : hits.front().node.Get();
}

TEST_F(EventSystemTest, TopmostTargetWinsAcrossSortingOrdersAndDrawOrder) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Image* back = MakeBox("Back", low->GetNode(), {0, 0}, {200, 200});
    Image* front = MakeBox("Front", low->GetNode(), {0, 0}, {100, 100});
    Image* dialog = MakeBox("Dialog", high->GetNode(), {300, 0}, {100, 100});
    Vector2 centre{500, 250};
    // Same canvas: the later sibling is drawn over the earlier one.
    EXPECT_EQ(TopHit(eventSystem, centre), front->GetNode());
    EXPECT_EQ(TopHit(eventSystem, {560, 250}), back->GetNode());
    // Move the dialog over the centre: the higher sorting order wins, whatever was created first.
    dialog->GetRectTransform()->SetAnchoredPosition({0, 0});
    EXPECT_EQ(TopHit(eventSystem, centre), dialog->GetNode());
    high->SetSortingOrder(-1);
    EXPECT_EQ(TopHit(eventSystem, centre), front->GetNode());
    // A graphic that is no raycast target is passed over.
    front->SetRaycastTarget(false);
    EXPECT_EQ(TopHit(eventSystem, centre), back->GetNode());
    EXPECT_EQ(TopHit(eventSystem, {10, 10}), nullptr);
}

TEST_F(EventSystemTest, CanvasGroupThatBlocksNothingLetsTheTapThrough) {
    Canvas* base = MakeCanvas("Base", 0);
    Canvas* top = MakeCanvas("Top", 1);
    Image* under = MakeBox("Under", base->GetNode(), {0, 0}, {100, 100});
    Image* over = MakeBox("Over", top->GetNode(), {0, 0}, {100, 100});
    auto* group = top->GetNode()->AddComponent<CanvasGroup>();
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), over->GetNode());
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), under->GetNode());

    // A group that ignores its parents is decided by itself.
    auto* inner = over->GetNode()->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), over->GetNode());
}

TEST_F(EventSystemTest, MaskClipsHitsToItsRectangle) {
    Canvas* c = MakeCanvas("Canvas");
    Image* viewport = MakeBox("Viewport", c->GetNode(), {0, 0}, {100, 100});
    viewport->GetNode()->AddComponent<Mask>();
    Image* item = MakeBox("Item", viewport->GetNode(), {0, 0}, {400, 50});
    EXPECT_EQ(TopHit(eventSystem, {500, 250}), item->GetNode());
    EXPECT_EQ(TopHit(eventSystem, {620, 250}), nullptr);  // inside the item, outside the mask
}

TEST_F(EventSystemTest, TapGivesDownThenUpAndClickOnTheScriptedFrames) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    Record(box->GetNode());
    ScriptedInput input;
    input.TapNode("Canvas/Box");
    rt.Step();
    EXPECT_EQ(log, (V{"Box:down", "Box:init"}));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    rt.Step();
    EXPECT_EQ(log, (V{"Box:down", "Box:init", "Box:up", "Box:click"}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    rt.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(input.IsIdle());
}

TEST_F(EventSystemTest, DragPastThresholdGivesDragPhasesAndNoClick) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {400, 400});
    Record(box->GetNode());
    ScriptedInput input;
    input.Drag({500, 250}, {540, 250}, 4);  // 10 pixels a frame, threshold 15
    rt.StepFrames(6);
    EXPECT_EQ(log, (V{"Box:down", "Box:init", "Box:begin", "Box:drag", "Box:drag", "Box:drag",
                      "Box:up", "Box:end"}));

    // A move below the threshold is still a tap.
    log.clear();
    input.Drag({500, 250}, {510, 250}, 2);
    rt.StepFrames(4);
    EXPECT_EQ(log, (V{"Box:down", "Box:init", "Box:up", "Box:click"}));
}

TEST_F(EventSystemTest, ButtonInsideScrollViewGetsNoClickWhenTheTouchDrags) {
    Canvas* c = MakeCanvas("Canvas");
    Image* view = MakeBox("View", c->GetNode(), {0, 0}, {400, 400});
    auto* scroll = view->GetNode()->AddComponent<ScrollRect>();
    Image* content = MakeBox("Content", view->GetNode(), {0, 0}, {400, 1200});
    scroll->SetContent(content->GetRectTransform());
    scroll->SetHorizontal(false);
    Image* buttonImage = MakeBox("Button", content->GetNode(), {0, 0}, {100, 100});
    auto* button = buttonImage->GetNode()->AddComponent<Button>();
    int clicks = 0;
    auto listener1 = button->OnClick().AddListener([&] { ++clicks; });
    ScriptedInput input;
    input.Drag({500, 250}, {500, 330}, 4);
    rt.StepFrames(6);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->GetRectTransform()->AnchoredPosition().y,
              0);  // the content followed the finger
    input.TapNode("Canvas/View/Content/Button");
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SwitchedOffRaycasterOrEventSystemGetsNothing) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    auto* button = box->GetNode()->AddComponent<Button>();
    int clicks = 0;
    auto listener2 = button->OnClick().AddListener([&] { ++clicks; });
    ScriptedInput input;

    c->GetNode()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    input.Tap({500, 250});
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    c->GetNode()->GetComponent<GraphicRaycaster>()->SetEnabled(true);

    eventSystem->SetEnabled(false);
    input.Tap({500, 250});
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    eventSystem->SetEnabled(true);

    button->SetInteractable(false);
    input.Tap({500, 250});
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    input.Tap({500, 250});
    rt.StepFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, InputSwitchedOffMidPressSendsNoLateClick) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    Record(box->GetNode());
    ScriptedInput input;
    input.PressAndHold({500, 250}, 3);
    rt.Step();
    eventSystem->SetEnabled(false);  // a screen transition starts
    EXPECT_EQ(log, (V{"Box:down", "Box:init", "Box:up"}));
    rt.Step();
    eventSystem->SetEnabled(true);
    rt.StepFrames(3);
    EXPECT_EQ(log, (V{"Box:down", "Box:init", "Box:up"}));
}

TEST_F(EventSystemTest, HandlerMayDestroyItsOwnNode) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    auto* trigger = box->GetNode()->AddComponent<EventTrigger>();
    int ups = 0;
    trigger->Add(EventTriggerType::PointerDown,
                 [&](BaseEventData&) { DestroyImmediate(box->GetNode()); });
    trigger->Add(EventTriggerType::PointerUp, [&](BaseEventData&) { ++ups; });
    ScriptedInput input;
    input.Tap({500, 250});
    rt.StepFrames(3);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(c->GetNode()->Find("Box"), nullptr);
}

TEST_F(EventSystemTest, MultiTouchSwitchAndBackKey) {
    ScriptedInput input;
    RawInputFrame two;
    two.contacts = {{0, {10, 10}}, {1, {20, 20}}};
    input.Frame(two);
    rt.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::SetMultiTouchEnabled(false);
    input.Frame({}).Frame(two);
    rt.StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    input.PressBack();
    rt.Step();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    rt.Step();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(EventSystemTest, ScrollWheelReachesTheScrollHandlerUnderThePointer) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Box", c->GetNode(), {0, 0}, {100, 100});
    Record(box->GetNode());
    ScriptedInput input;
    input.Scroll({500, 250}, {0, 1}).Scroll({0, 0}, {0, 1});
    rt.StepFrames(2);
    EXPECT_EQ(log, (V{"Box:scroll"}));
}

TEST_F(EventSystemTest, UnknownPathIsAClearError) {
    ScriptedInput input;
    EXPECT_THROW(input.TapNode("Nowhere/Button"), std::runtime_error);
}

TEST_F(EventSystemTest, InputFieldTakesTypedTextAndEndsEditOnReturn) {
    Canvas* c = MakeCanvas("Canvas");
    Image* box = MakeBox("Field", c->GetNode(), {0, 0}, {300, 50});
    auto* field = box->GetNode()->AddComponent<InputField>();
    auto* label = Node::Create("Text", box->GetNode())->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    auto listener3 =
        field->OnValueChanged().AddListener([&](const std::string& s) { changes.push_back(s); });
    auto listener4 =
        field->OnEndEdit().AddListener([&](const std::string& s) { ends.push_back(s); });
    ScriptedInput input;
    input.TapNode("Canvas/Field").Type("なまえ12").Type("\b").Type("\n");
    rt.StepFrames(5);
    EXPECT_EQ(changes, (V{"なまえ1", "なまえ"}));
    EXPECT_EQ(ends, (V{"なまえ"}));
    EXPECT_EQ(label->GetText(), "なまえ");
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace ui_test
