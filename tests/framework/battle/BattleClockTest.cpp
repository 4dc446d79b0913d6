/*
 * Checks the battle clock, which sets the pace of animators, particle systems, skeletons and
 * soldiers. AddChild puts Timeline components on a node's animated parts and registers them with
 * the manager's TimeKeeper; SetTimeScale then passes the scale on through them, and RemoveChild or
 * destroying the node takes them off again. Other cases run whole frames to see when the battle's
 * own time moves: not before StartBattle, still after FinishBattle, and by zero at scale 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/Timeline.h"
#include "tests/framework/battle/BattleTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using namespace Vornex;
using battle_test::CountingSoldier;
using tarvik_test::TestRuntime;

namespace {

// Plain pointers to a node and its components; none may be used once the node is destroyed.
struct Figure {
    Node* node;
    Animator* animator;
    ParticleSystem* particles;
    SkeletonAnimation* skeleton;
};

// A field object with all three animated components on one node.
Figure MakeFigure(float animatorSpeed, float simulationSpeed, float skeletonScale) {
    Figure f;
    f.node = Node::Create("figure");
    f.animator = f.node->AddComponent<Animator>();
    f.animator->SetSpeed(animatorSpeed);
    f.particles = f.node->AddComponent<ParticleSystem>();
    f.particles->simulationSpeed = simulationSpeed;
    f.skeleton = f.node->AddComponent<SkeletonAnimation>();
    f.skeleton->timeScale = skeletonScale;
    return f;
}

class BattleClockTest : public ::testing::Test {
protected:
    // The order of these members matters: the runtime has to exist before the manager's node is
    // created, and the clock is a reference taken from the manager.
    TestRuntime runtime;
    BattleManager* manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
    TimeKeeper& clock = manager->GetTimeKeeper();
};

TEST_F(BattleClockTest, TimeScaleScalesEverySpeedFromItsDefaultAndRestoresItExactly) {
    Figure f = MakeFigure(0.8f, 1.3f, 0.7f);
    manager->AddChild(*f.node, {1, 2, 3}, {-1, 1, 1});
    EXPECT_EQ(f.node->Parent(), manager->GetNode());
    EXPECT_EQ(f.node->LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(f.node->LocalScale(), (Vector3{-1, 1, 1}));
    ASSERT_EQ(clock.Timelines().size(), 3u);
    // Each speed is worked out from its default, not from its current value. Otherwise scale 0
    // would wipe it: 0.8 times 0 is 0, and a later 1 could not bring 0.8 back. The exact
    // comparisons also rule out rounding errors that build up over repeated changes.
    for (float scale : {0.0f, 1.0f, 2.0f, 1.0f, 2.0f, 0.0f, 1.0f, 0.5f, 1.0f}) {
        clock.SetTimeScale(scale);
        EXPECT_EQ(f.animator->Speed(), 0.8f * scale) << scale;
        EXPECT_EQ(f.particles->simulationSpeed, 1.3f * scale) << scale;
        EXPECT_EQ(f.skeleton->timeScale, 0.7f * scale) << scale;
    }
    EXPECT_EQ(f.animator->Speed(), 0.8f);
    EXPECT_EQ(f.particles->simulationSpeed, 1.3f);
    EXPECT_EQ(f.skeleton->timeScale, 0.7f);
}

TEST_F(BattleClockTest, AddersRunInOrderAndAddOnlyWhatIsMissing) {
    Figure f = MakeFigure(1, 1, 1);
    f.node->AddComponent<CountingSoldier>();
    manager->AddChild(*f.node, {}, Vector3::One());
    ASSERT_EQ(clock.Timelines().size(), 4u);
    // The order comes from the adders, not from the components: the soldier was put on the node
    // last, yet its timeline stands before the skeleton's.
    EXPECT_NE(dynamic_cast<AnimatorTimeline*>(clock.Timelines()[0]), nullptr);
    EXPECT_NE(dynamic_cast<ParticleSystemTimeline*>(clock.Timelines()[1]), nullptr);
    EXPECT_NE(dynamic_cast<SoldierTimeline*>(clock.Timelines()[2]), nullptr);
    EXPECT_NE(dynamic_cast<SkeletonAnimationTimeline*>(clock.Timelines()[3]), nullptr);
    for (Timeline* t : clock.Timelines()) EXPECT_EQ(t->GetTimeKeeper(), &clock);

    // Again: nothing new, and nothing re-applied to the existing ones.
    clock.SetTimeScale(2);
    f.animator->SetSpeed(5);
    manager->AddChild(*f.node, {}, Vector3::One());
    EXPECT_EQ(clock.Timelines().size(), 4u);
    // Applying the scale again would have given 2, the default 1 at scale 2, in place of the 5 set
    // directly.
    EXPECT_EQ(f.animator->Speed(), 5);

    // A new animated child gets its own timeline only; an inactive one gets none.
    Node* child = Node::Create("child", f.node);
    auto* childAnimator = child->AddComponent<Animator>();
    childAnimator->SetSpeed(0.5f);
    Node* hidden = Node::Create("hidden", f.node);
    hidden->AddComponent<ParticleSystem>();
    hidden->SetActive(false);
    manager->AddChild(*f.node, {}, Vector3::One());
    // Four from before plus the child's animator; the hidden node adds nothing.
    EXPECT_EQ(clock.Timelines().size(), 5u);
    EXPECT_EQ(childAnimator->Speed(), 1.0f);  // its default 0.5 at the current scale 2
    EXPECT_EQ(hidden->GetComponent<ParticleSystemTimeline>(), nullptr);
}

TEST_F(BattleClockTest, RemoveChildDropsTimelinesAtOnceAndKeepsTheLastSpeed) {
    Figure f = MakeFigure(1, 1, 1);
    manager->AddChild(*f.node, {}, Vector3::One());
    clock.SetTimeScale(2);
    Node* pool = Node::Create("pool");
    manager->RemoveChild(*f.node, pool);
    EXPECT_EQ(f.node->Parent(), pool);
    EXPECT_TRUE(clock.Timelines().empty());
    EXPECT_EQ(f.node->GetComponent<AnimatorTimeline>(), nullptr);
    EXPECT_EQ(f.animator->Speed(), 2);  // not restored

    // Re-added in the same frame: fresh timelines, whose default is the speed found now.
    manager->AddChild(*f.node, {}, Vector3::One());
    ASSERT_EQ(clock.Timelines().size(), 3u);
    // The speed was still 2 when the figure came back, so 2 became the new default and scale 2
    // makes it 4. Returning to scale 1 therefore gives 2, not the original 1.
    EXPECT_EQ(f.animator->Speed(), 4);
    clock.SetTimeScale(1);
    EXPECT_EQ(f.animator->Speed(), 2);
}

TEST_F(BattleClockTest, ADestroyedNodeLeavesTheClock) {
    Figure a = MakeFigure(1, 1, 1);
    Figure b = MakeFigure(1, 1, 1);
    manager->AddChild(*a.node, {}, Vector3::One());
    manager->AddChild(*b.node, {}, Vector3::One());
    Destroy(a.node);
    // Destroy takes effect at the end of a frame, so a step is needed before the three timelines
    // of the first figure are gone from the six.
    runtime.Step();
    EXPECT_EQ(clock.Timelines().size(), 3u);
    clock.SetTimeScale(2);
    EXPECT_EQ(b.animator->Speed(), 2);
}

TEST_F(BattleClockTest, FiguresLeavingInAnyOrderLeaveTheOthersTimedInOrder) {
    std::vector<Figure> figures;
    for (int i = 0; i < 6; ++i) {
        figures.push_back(MakeFigure(1, 1, 1));
        manager->AddChild(*figures.back().node, {}, Vector3::One());
    }
    ASSERT_EQ(clock.Timelines().size(), 18u);
    // Three timelines a figure, in the figures' order; figures 0, 2 and 5 go.
    std::vector<Timeline*> expected;
    // Timeline i belongs to figure i / 3, so 3 to 5 are figure 1 and 9 to 14 are figures 3 and 4.
    // These nine are noted before the removals, to compare order as well as number afterwards.
    for (std::size_t i = 0; i < 18; ++i)
        if (i / 3 != 0 && i / 3 != 2 && i / 3 != 5) expected.push_back(clock.Timelines()[i]);
    // Removed, destroyed at once, and destroyed at the frame's end; the first and the last.
    manager->RemoveChild(*figures[0].node, nullptr);
    DestroyImmediate(figures[5].node);
    Destroy(figures[2].node);
    runtime.Step(0.1f);
    EXPECT_EQ(clock.Timelines(), expected);
    clock.SetTimeScale(2);
    for (int i : {1, 3, 4}) EXPECT_EQ(figures[i].animator->Speed(), 2.0f) << i;
    // Removed while the scale was 1, this figure no longer follows the clock to 2.
    EXPECT_EQ(figures[0].animator->Speed(), 1.0f);
    // Added after the holes: last, and timed.
    Figure late = MakeFigure(1, 1, 1);
    manager->AddChild(*late.node, {}, Vector3::One());
    // Nine left plus three new. They go to the end rather than into the gaps, and take the current
    // scale as they are added.
    ASSERT_EQ(clock.Timelines().size(), 12u);
    EXPECT_EQ(clock.Timelines().back()->GetNode(), late.node);
    EXPECT_EQ(late.animator->Speed(), 2.0f);
}

TEST_F(BattleClockTest, BadTimeScalesCountAsZero) {
    Figure f = MakeFigure(1, 1, 1);
    manager->AddChild(*f.node, {}, Vector3::One());
    for (float bad : {-1.0f, -0.0001f, std::numeric_limits<float>::quiet_NaN()}) {
        // Going back to 1 first makes sure the zero comes from the bad value and not from the
        // previous round. NaN needs its own case because every ordered comparison with it is
        // false, so a plain test for less than zero would let it through.
        clock.SetTimeScale(1);
        clock.SetTimeScale(bad);
        EXPECT_EQ(clock.TimeScale(), 0) << bad;
        EXPECT_EQ(f.animator->Speed(), 0) << bad;
    }
    manager->StartBattle();
    runtime.Step(0.1f);
    EXPECT_EQ(clock.ElapsedTime(), 0);
}

TEST_F(BattleClockTest, StartContinueAndFinishMoveTheFlagsAndTheClock) {
    EXPECT_FALSE(manager->HasBattleStarted());
    EXPECT_FALSE(manager->HasBattleFinished());
    // A frame before the start leaves both the elapsed time and the delta at zero.
    runtime.Step(0.25f);
    EXPECT_EQ(clock.ElapsedTime(), 0);
    EXPECT_EQ(clock.ScaledDeltaTime(), 0);

    manager->StartBattle();
    clock.SetTimeScale(2);
    runtime.Step(0.25f);
    // 0.25 s at scale 2. These values are exact in binary, so they can be compared for equality.
    EXPECT_EQ(clock.ScaledDeltaTime(), 0.5f);
    EXPECT_EQ(clock.ElapsedTime(), 0.5f);

    manager->FinishBattle();
    EXPECT_TRUE(manager->HasBattleStarted());
    EXPECT_TRUE(manager->HasBattleFinished());
    // Finishing puts the scale back to 1, so the next frame adds 0.25 to 0.5 and not another 0.5.
    EXPECT_EQ(clock.TimeScale(), 1);
    runtime.Step(0.25f);  // the step still runs after the finish
    EXPECT_EQ(clock.ElapsedTime(), 0.75f);

    // Continuing clears the finished flag but keeps the elapsed time; only the new StartBattle
    // below sets it back to zero.
    manager->ContinueBattle();
    EXPECT_FALSE(manager->HasBattleFinished());
    EXPECT_EQ(clock.TimeScale(), 1);
    EXPECT_EQ(clock.ElapsedTime(), 0.75f);

    manager->StartBattle();
    EXPECT_EQ(clock.ElapsedTime(), 0);
}

TEST_F(BattleClockTest, TheStepRunsAtScaleZeroWithAZeroDelta) {
    auto* s = battle_test::MakeSoldier("walker", 0, true);
    manager->AddSoldier(s, {0, 0, 0}, Vector3::One());
    EXPECT_EQ(s->GetTimeKeeper(), &clock);
    manager->StartBattle();
    runtime.Step(0.25f);
    ASSERT_EQ(s->State(), Soldier::StateEnum::Moving);
    const float x = s->CachedLocalPosition().x;
    clock.SetTimeScale(0);
    int before = s->progresses;
    runtime.StepFrames(3, 0.25f);
    // Scale 0 does not skip the step: the soldier is still progressed once a frame, but with a
    // zero delta it stays where it is.
    EXPECT_EQ(s->progresses, before + 3);
    EXPECT_EQ(s->CachedLocalPosition().x, x);
    EXPECT_EQ(clock.ScaledDeltaTime(), 0);
    // All of it comes from the one frame run before the scale went to 0.
    EXPECT_EQ(clock.ElapsedTime(), 0.25f);

    // Before the start nothing of the step runs and the last delta stays readable.
    clock.SetTimeScale(1);
    runtime.Step(0.25f);
    // Initialize takes the battle back to its state before the start. Had the 0.5 s frame below
    // still run the step, the delta would read 0.5 and not the 0.25 left from the frame above.
    manager->Initialize();
    before = s->progresses;
    runtime.Step(0.5f);
    EXPECT_EQ(s->progresses, before);
    EXPECT_EQ(clock.ScaledDeltaTime(), 0.25f);
}

}  // namespace
