#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "framework/anim/WaitForAnimation.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;
using Vornex::WaitForAnimation;

namespace {

constexpr float kDt = 0.125f;  // exact in binary, so the frame a state ends on is exact

std::shared_ptr<const AnimatorController> Controller() {
    return AnimatorController::LoadFromJson(R"({
      "name": "w",
      "layers": [{
        "name": "Base Layer",
        "defaultState": "idle",
        "states": [
          {"name": "idle", "length": 1.0, "loop": true},
          {"name": "open", "length": 0.5},
          {"name": "spin", "length": 0.5, "loop": true},
          {"name": "inner", "length": 0.5, "machine": "Sub"}
        ]
      }]
    })");
}

class Host : public Component {
    ENGINE_COMPONENT(Host)
};

struct Result {
    std::int64_t playFrame = -1;
    std::int64_t endFrame = -1;
};

// Plays a state from inside a frame's task step, as callers do, yields a frame unless told
// not to, then waits for it.
Task PlayAndWait(Ref<Animator> animator, std::string state, bool yieldFirst, Result* r) {
    co_await NextFrame();
    r->playFrame = Time::FrameCount();
    animator->Play(state, 0, 0.0f);
    if (yieldFirst) co_await NextFrame();
    co_await WaitFor(std::make_shared<WaitForAnimation>(animator.Get()));
    r->endFrame = Time::FrameCount();
}

struct Fixture {
    TestRuntime rt;
    Animator* animator;
    Host* host;
    Fixture() {
        Node* n = Node::Create("a");
        animator = n->AddComponent<Animator>();
        animator->SetController(Controller());
        host = n->AddComponent<Host>();
        rt.Step(kDt);
    }
};

}  // namespace

TEST(WaitForAnimation, EndsOnTheFirstFrameTheStateHasPlayedThrough) {
    for (const char* state : {"open", "inner", "spin"}) {  // top level, sub-machine, looping
        Fixture f;
        Result r;
        f.host->StartCoroutine(PlayAndWait(f.animator, state, true, &r));
        f.rt.Step(kDt);  // plays; this frame's animation step applies it
        // 0.5 s is four updates, so normalized time reaches 1 in the update of frame play+3,
        // seen by the poll of the next frame.
        f.rt.StepFrames(2, kDt);
        EXPECT_EQ(r.endFrame, -1) << state;
        EXPECT_LT(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << state;
        f.rt.Step(kDt);
        EXPECT_FLOAT_EQ(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << state;
        EXPECT_EQ(r.endFrame, -1) << state;
        f.rt.Step(kDt);
        EXPECT_EQ(r.endFrame, r.playFrame + 4) << state;
    }
}

TEST(WaitForAnimation, EndsWhenTheLayerMovesToAnotherState) {
    Fixture f;
    Result r;
    f.host->StartCoroutine(PlayAndWait(f.animator, "open", true, &r));
    f.rt.StepFrames(3, kDt);  // play, wait made, first poll
    EXPECT_EQ(r.endFrame, -1);
    f.animator->Play("idle", 0, 0.0f);
    f.rt.Step(kDt);  // polled before this frame's animator update switches
    EXPECT_EQ(r.endFrame, -1);
    f.rt.Step(kDt);
    EXPECT_EQ(r.endFrame, r.playFrame + 4);
}

TEST(WaitForAnimation, MadeBeforeTheSwitchRecordsThePreviousStateAndEndsAtTheSwitch) {
    Fixture f;
    Result r;
    f.host->StartCoroutine(PlayAndWait(f.animator, "open", false, &r));
    f.rt.Step(kDt);  // plays and waits at once; the animator switches after the task step
    EXPECT_EQ(r.endFrame, -1);
    f.rt.Step(kDt);
    EXPECT_EQ(r.endFrame, r.playFrame + 1);
}

TEST(WaitForAnimation, InitSetsTheFieldsAndADestroyedAnimatorEndsTheWait) {
    Fixture f;
    WaitForAnimation wait(f.animator);
    EXPECT_TRUE(wait.keepWaiting());  // idle loops, first play not over
    wait.Init(f.animator, 0, StringToHash("Base Layer.open"));
    EXPECT_FALSE(wait.keepWaiting());
    wait.Init(f.animator, 0, StringToHash("Base Layer.idle"));
    EXPECT_TRUE(wait.keepWaiting());
    DestroyImmediate(f.animator);
    EXPECT_FALSE(wait.keepWaiting());
    EXPECT_THROW(WaitForAnimation(nullptr), std::invalid_argument);
}

TEST(WaitForAnimation, AMissingLayerFailsAtOnce) {
    Fixture f;
    EXPECT_THROW(WaitForAnimation(f.animator, 3), std::out_of_range);
}
