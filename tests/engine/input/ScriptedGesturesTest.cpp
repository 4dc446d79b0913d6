/*
 * Plays two-finger gestures from ScriptedGestures through the runtime and checks the touches that
 * Input reports for them. A gesture call only queues frames on the ScriptedInput; the steps that
 * follow play them, so frame counts and positions can be worked out from the gesture's arguments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/ScriptedGestures.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace engine;

class ScriptedGesturesTest : public ::testing::Test {
protected:
    tarvik_test::TestRuntime rt;
    ScriptedInput input;
};

float Distance(const Touch& a, const Touch& b) {
    const Vector2 d = a.position - b.position;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

TEST_F(ScriptedGesturesTest, APinchSpreadsTwoFingersAboutItsCentreThenLiftsBoth) {
    // Five steps need seven frames: one for the press at gap 100 (50 either side of x 500), five
    // for the moves and one for the lift.
    ScriptedGestures::Pinch(input, {500, 300}, 100, 350, 5);
    EXPECT_EQ(input.FramesQueued(), 7u);
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{450, 300}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{550, 300}));
    for (int step = 1; step <= 5; ++step) {
        rt.Step();
        ASSERT_EQ(Input::TouchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
        // The gap grows by (350 - 100) / 5 = 50 a step, from 150 at step 1 to 350 at step 5.
        EXPECT_NEAR(Distance(Input::GetTouch(0), Input::GetTouch(1)), 100 + 50 * step, 1e-3f);
        const Vector2 mid = (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f;
        EXPECT_NEAR(mid.x, 500, 1e-3f);
        EXPECT_NEAR(mid.y, 300, 1e-3f);
    }
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    rt.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ScriptedGesturesTest, APinchAlongAnotherAxisLeftDownEndsWhereItStopped) {
    // The axis {0, 3} is not of unit length, yet the end gap of 40 puts the fingers 20 either side
    // of the centre, so only its direction counts. Without the lift, one press and two moves make
    // three frames.
    ScriptedGestures::Pinch(input, {200, 200}, 200, 40, 2, {0, 3}, /*lift=*/false);
    EXPECT_EQ(input.FramesQueued(), 3u);
    rt.StepFrames(3);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{200, 180}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{200, 220}));
    EXPECT_TRUE(input.IsIdle());
    // A script that is spent holds no finger down.
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(ScriptedGesturesTest,
       TwoFingersHeldStillAreStationaryAndWithMultiTouchOffOnlyTheFirstCounts) {
    ScriptedGestures::HoldTwo(input, {10, 10}, {10, 10}, 2);
    rt.StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // Two more steps carry the held pair past its lift, so the pinch begins with no finger down.
    rt.StepFrames(2);
    Input::SetMultiTouchEnabled(false);
    ScriptedGestures::Pinch(input, {300, 300}, 50, 100, 1);
    rt.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

}  // namespace
