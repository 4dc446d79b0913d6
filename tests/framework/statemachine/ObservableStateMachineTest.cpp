#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/rx/Rx.h"
#include "framework/statemachine/ObservableStateMachine.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;
using Vornex::ObservableStateMachine;

namespace {

constexpr float kDt = 0.125f;

std::shared_ptr<const AnimatorController> Controller() {
    return AnimatorController::LoadFromJson(R"({
      "name": "s",
      "layers": [{
        "name": "Base Layer",
        "defaultState": "idle",
        "states": [
          {"name": "idle", "length": 1.0, "loop": true, "behaviours": ["ObservableStateMachine"]},
          {"name": "open", "length": 0.25, "machine": "Sub", "next": "idle"}
        ],
        "machineBehaviours": [{"machine": "Sub", "type": "ObservableStateMachine"}]
      }]
    })");
}

struct Fixture {
    TestRuntime rt;
    Animator* animator;
    Fixture() {
        ObservableStateMachine::Register();
        ObservableStateMachine::Register();  // twice is harmless
        animator = Node::Create("a")->AddComponent<Animator>();
        animator->SetController(Controller());
    }
};

}  // namespace

TEST(ObservableStateMachine, ForwardsTheAnimatorsNotificationsOfItsStateAndMachine) {
    Fixture f;
    // The first behaviour sits on "idle", the second on the "Sub" machine.
    auto* onIdle = f.animator->GetBehaviour<ObservableStateMachine>();
    ASSERT_NE(onIdle, nullptr);
    std::vector<std::string> log;
    onIdle->OnStateEnterObservable().Subscribe(
        [&](const AnimatorStateInfo& s) { log.push_back(s.IsName("idle") ? "enter idle" : "?"); });
    onIdle->OnStateExitObservable().Subscribe(
        [&](const AnimatorStateInfo& s) { log.push_back(s.IsName("idle") ? "exit idle" : "?"); });
    int updates = 0;
    float lastTime = 0;
    onIdle->OnStateUpdateObservable().Subscribe([&](const AnimatorStateInfo& s) {
        ++updates;
        lastTime = s.normalizedTime;
    });
    f.rt.Step(kDt);
    f.rt.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"enter idle"}));
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(lastTime, 0.25f);

    f.animator->Play("open");
    f.rt.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"enter idle", "exit idle"}));
    f.rt.Step(kDt);  // open ends and moves back to idle
    EXPECT_EQ(log.back(), "enter idle");
}

TEST(ObservableStateMachine, MachineEnterAndExitCarryThePathHash) {
    TestRuntime rt;
    ObservableStateMachine sm;
    std::vector<int> entered, left;
    sm.OnStateMachineEnterObservable().Subscribe([&](int h) { entered.push_back(h); });
    sm.OnStateMachineExitObservable().Subscribe([&](int h) { left.push_back(h); });
    auto* animator = Node::Create("a")->AddComponent<Animator>();
    sm.OnStateMachineEnter(*animator, 7);
    sm.OnStateMachineExit(*animator, 9);
    EXPECT_EQ(entered, (std::vector<int>{7}));
    EXPECT_EQ(left, (std::vector<int>{9}));
}

TEST(ObservableStateMachine, LateSubscribersSeeOnlyLaterNotificationsAndAllSubscribersSeeEach) {
    TestRuntime rt;
    ObservableStateMachine sm;
    auto* animator = Node::Create("a")->AddComponent<Animator>();
    AnimatorStateInfo info;
    std::vector<std::string> order;
    sm.OnStateMoveObservable().Subscribe([&](const AnimatorStateInfo&) { order.push_back("1"); });
    sm.OnStateMove(*animator, info, 0);
    sm.OnStateMoveObservable().Subscribe([&](const AnimatorStateInfo&) { order.push_back("2"); });
    sm.OnStateMove(*animator, info, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "1", "2"}));

    int ik = 0;
    sm.OnStateIK(*animator, info, 0);
    sm.OnStateIKObservable().Subscribe([&](const AnimatorStateInfo& s) { ik += s.length == 2; });
    info.length = 2;
    sm.OnStateIK(*animator, info, 1);
    EXPECT_EQ(ik, 1);
}

TEST(ObservableStateMachine, TheSubMachinesBehaviourSeesItsMachineEnteredAndLeft) {
    Fixture f;
    f.rt.Step(kDt);
    std::vector<int> entered, left;
    auto* added = static_cast<ObservableStateMachine*>(
        f.animator->AddBehaviour(0, "Sub", std::make_unique<ObservableStateMachine>()));
    added->OnStateMachineEnterObservable().Subscribe([&](int h) { entered.push_back(h); });
    added->OnStateMachineExitObservable().Subscribe([&](int h) { left.push_back(h); });
    f.animator->Play("open");
    f.rt.Step(kDt);
    f.rt.Step(kDt);
    int sub = StringToHash("Base Layer.Sub");
    EXPECT_EQ(entered, (std::vector<int>{sub}));
    EXPECT_EQ(left, (std::vector<int>{sub}));
}
