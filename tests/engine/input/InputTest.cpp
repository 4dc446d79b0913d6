/*
 * Feeds scripted touches and key presses into a test runtime and checks what the static Input
 * queries report frame by frame. A test queues its script on the fixture's ScriptedInput first and
 * then steps the runtime; one step plays one scripted frame, so the assertions after a step
 * describe just that frame. States such as Began, Ended, key down and typed text last a single
 * frame, which makes the number of steps between assertions part of each test.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace engine;

class InputTest : public ::testing::Test {
protected:
    tarvik_test::TestRuntime rt;
    ScriptedInput input;
};

TEST_F(InputTest, TouchPhasesDeltasAndTheMouseFollowingTheFirstFinger) {
    // Three moves over 30 units give deltas of 10, and the press and the lift each take a frame of
    // their own, so the script lasts five frames. The lift repeats the last position with a zero
    // delta.
    input.Drag({100, 100}, {130, 100}, 3);
    struct Frame {
        TouchPhase phase;
        Vector2 position, delta;
        bool held, down, up;
    };
    const Frame frames[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}, true, true, false},
        {TouchPhase::Moved, {110, 100}, {10, 0}, true, false, false},
        {TouchPhase::Moved, {120, 100}, {10, 0}, true, false, false},
        {TouchPhase::Moved, {130, 100}, {10, 0}, true, false, false},
        {TouchPhase::Ended, {130, 100}, {0, 0}, false, false, true},
    };
    for (const Frame& f : frames) {
        rt.Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, f.phase);
        EXPECT_EQ(t.position, f.position);
        EXPECT_EQ(t.deltaPosition, f.delta);
        EXPECT_EQ(Input::MousePosition(), Vector3(f.position));
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
        EXPECT_FALSE(Input::GetMouseButton(1));
    }
    rt.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(Vector2{130, 100}));  // stays where it was
}

TEST_F(InputTest, PressAndHoldIsStationaryUntilItLifts) {
    // A hold of 3 is three frames down, one Began and two Stationary, plus a fourth frame for the
    // lift.
    input.PressAndHold({50, 60}, 3);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    rt.StepFrames(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.IsIdle());
}

TEST_F(InputTest, FingersAreReportedInTheOrderTheyWentDown) {
    RawInputFrame one, two;
    one.contacts = {{5, {10, 10}}};
    // The newer finger 2 is listed first and has the lower id, yet it must come second in the
    // report. Leaving it out of the third frame is what lifts it.
    two.contacts = {{2, {20, 20}}, {5, {10, 10}}};
    input.Frame(one).Frame(two).Frame(one);
    rt.Step();
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // The second finger lifting leaves the mouse on the first.
    EXPECT_EQ(Input::MousePosition(), Vector3(Vector2{10, 10}));
}

TEST_F(InputTest, MultiTouchSwitchedOffWhileFingersAreDownKeepsOnlyTheFirst) {
    RawInputFrame one, two;
    one.contacts = {{3, {10, 10}}};
    two.contacts = {{3, {10, 10}}, {1, {20, 20}}};
    input.Frame(one).Frame(two).Frame(two).Frame(two);
    rt.StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    // The switch shows from the next step on: finger 3 went down first and stays, though its id is
    // the higher one.
    Input::SetMultiTouchEnabled(false);
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    rt.Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::SetMultiTouchEnabled(true);
}

TEST_F(InputTest, KeysTypedTextAndAnyKey) {
    // The script plays in sequence: Return goes down in frame 1 and up in frame 2, and "ab"
    // arrives in frame 3 alone.
    input.PressKey(KeyCode::Return).Type("ab");
    rt.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::BackKeyDown());
    rt.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::AnyKeyDown());
    rt.Step();
    EXPECT_EQ(Input::InputString(), "ab");
    rt.Step();
    EXPECT_EQ(Input::InputString(), "");
}

}  // namespace
