/*
 * Steps a started battle by hand and checks when triggers fire, which weighted function a
 * dispatcher runs, and how a source turns fired entries into registered soldiers. A trigger
 * answers one poll per frame, a dispatcher returns the requests of the function it picked, and a
 * source joins the two and hands the soldiers to the manager's controller. Time comes from the
 * runtime's steps multiplied by the scale of the battle's clock. A trigger keeps its count between
 * polls, so the expected frames depend on what earlier polls in the same test left behind.
 */
#include <gtest/gtest.h>

#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierDispatcher.h"
#include "framework/battle/SoldierSource.h"
#include "framework/battle/TimeElapsingTrigger.h"
#include "tests/framework/battle/BattleTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using namespace Vornex;
using battle_test::MakeSoldier;
using tarvik_test::TestRuntime;

namespace {

class SpawnSourceTest : public ::testing::Test {
protected:
    // Declared first: members are built in order and destroyed in reverse, so the runtime is there
    // before the node below and outlives these fields.
    TestRuntime runtime;
    BattleManager* manager = Node::Create("BattleManager")->AddComponent<BattleManager>();
    TimeKeeper& clock = manager->GetTimeKeeper();

    void SetUp() override { manager->StartBattle(); }
    // The frames (1-based) in which the trigger fired, over n frames of dt.
    std::vector<int> Firings(ISoldierSourceTrigger& trigger, int n, float dt = 0.25f) {
        // Time advances before the poll, so frame 1 already carries one delta. The numbering
        // restarts with each call; the trigger's own count does not.
        std::vector<int> out;
        for (int i = 1; i <= n; ++i) {
            runtime.Step(dt);
            if (trigger.ShouldDispatchSoldiers(*manager)) out.push_back(i);
        }
        return out;
    }
};

TEST_F(SpawnSourceTest, TimeElapsingTriggerCountsDelayIntervalAndRepeat) {
    TimeElapsingTrigger once(0, false, 0);
    EXPECT_EQ(Firings(once, 5), (std::vector<int>{1}));
    EXPECT_EQ(once.GetPulledCount(), 0);

    // Delay 1 s at 0.25 s a frame ends in frame 4, which counts its delta again: the first
    // firing comes one frame before 3 s, then one every 2 s.
    TimeElapsingTrigger repeating(2, true, 1);
    // After frame 4 the count stands at 0.25 s and needs seven more frames to reach 2 s, hence 11;
    // eight frames for each further interval give 19 and 27.
    EXPECT_EQ(Firings(repeating, 28), (std::vector<int>{11, 19, 27}));

    TimeElapsingTrigger single(1, false, 0);
    // Four frames make up the 1 s interval. A repeating trigger would fire again in frames 8 and
    // 12, so twelve frames are enough to tell them apart.
    EXPECT_EQ(Firings(single, 12), (std::vector<int>{4}));
}

TEST_F(SpawnSourceTest, AtScaleZeroNothingCountsButAZeroIntervalStillFires) {
    clock.SetTimeScale(0);
    TimeElapsingTrigger timed(1, true, 0.5f);
    // At scale 1 these 20 frames would be 5 s, enough to end the delay and fire several times.
    EXPECT_TRUE(Firings(timed, 20).empty());
    EXPECT_EQ(timed.ElapsedTime(), 0);
    TimeElapsingTrigger immediate(0, false, 0);
    EXPECT_EQ(Firings(immediate, 3), (std::vector<int>{1}));
    clock.SetTimeScale(2);
    // 0.5 a frame: the poll that ends the 0.5 delay counts its delta again, so 1 s is
    // reached in the second poll.
    EXPECT_EQ(Firings(timed, 3), (std::vector<int>{2}));
}

TEST_F(SpawnSourceTest, HpRemainingTriggerCountsOnlyAtOrBelowItsThreshold) {
    auto* boss = MakeSoldier("boss", 0, false);
    boss->SetHp(100);
    HpRemainingTrigger trigger(boss, 50, 1, true, 0);
    EXPECT_TRUE(Firings(trigger, 8).empty());
    boss->SetHp(50);
    EXPECT_TRUE(Firings(trigger, 2).empty());  // 0.5 s counted
    boss->SetHp(80);                           // healed: counting pauses
    EXPECT_TRUE(Firings(trigger, 8).empty());
    EXPECT_EQ(trigger.ElapsedTime(), 0.5f);
    boss->SetHp(10);
    // The 0.5 s kept through the healing leaves two frames to go; the next full second takes four
    // more, hence frame 6.
    EXPECT_EQ(Firings(trigger, 6), (std::vector<int>{2, 6}));

    HpRemainingTrigger once(boss, 10);
    EXPECT_EQ(Firings(once, 3), (std::vector<int>{1}));

    // A destroyed target fires nothing.
    HpRemainingTrigger orphan(boss, 50);
    DestroyImmediate(boss->GetNode());
    EXPECT_TRUE(Firings(orphan, 3).empty());
}

TEST_F(SpawnSourceTest, DispatcherPicksByWeight) {
    std::vector<std::pair<int, int>> ranges;
    // The bounds of each draw are recorded in ranges, so an empty ranges shows that no random
    // number was used.
    battle_test::ScriptedRandom random(&ranges);
    SoldierDispatcher none;
    EXPECT_TRUE(none.Dispatch(random).empty());

    std::vector<int> picked;
    // The id is captured by value because the parameter is gone once func returns; picked is
    // shared, so it must outlive the dispatchers' calls.
    auto func = [&picked](int id) {
        return [&picked, id] {
            picked.push_back(id);
            return std::vector<SoldierRequest>(1);
        };
    };
    SoldierDispatcher lone;
    lone.AddDispatchData(func(9), 0);  // one function runs whatever its weight
    EXPECT_EQ(lone.Dispatch(random).size(), 1u);
    EXPECT_EQ(picked, (std::vector<int>{9}));
    EXPECT_TRUE(ranges.empty());

    SoldierDispatcher weighted;
    weighted.AddDispatchData(func(1), 1);
    weighted.AddDispatchData(func(2), 3);
    EXPECT_EQ(weighted.TotalWeight(), 4);
    picked.clear();
    // The upper bound 4 is exclusive. With weights 1 and 3, a draw of 0 falls to the first
    // function and 1, 2 and 3 fall to the second.
    random.draws = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) weighted.Dispatch(random);
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 2, 2}));
    EXPECT_EQ(ranges.back(), (std::pair<int, int>{0, 4}));

    // Totals of 0 or less draw nothing and walk the weights from 0; nothing throws.
    struct Case {
        std::vector<int> weights;
        std::vector<int> expected;
    };
    // The walk compares 0 with a running sum. {2, -2} picks the first function since 0 is below 2;
    // {0, -1, 1} gives sums of 0, -1 and 0, none above 0, so no function runs.
    const Case cases[] = {
        {{0, 0}, {}}, {{2, -2}, {1}}, {{-1, -2}, {}}, {{0, -1, 1}, {}}, {{-3, 1}, {}}};
    for (const auto& c : cases) {
        SoldierDispatcher d;
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            d.AddDispatchData(func(static_cast<int>(i) + 1), c.weights[i]);
        picked.clear();
        ranges.clear();
        d.Dispatch(random);
        EXPECT_EQ(picked, c.expected);
        EXPECT_TRUE(ranges.empty());
    }
}

TEST_F(SpawnSourceTest, TheBattleSeedDecidesTheDraws) {
    auto draws = [this](int seed) {
        manager->SeedRandom(seed);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(manager->Random().Next(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
}

TEST_F(SpawnSourceTest, SourceQueuesFiredEntriesAndReleasesOnePerFrame) {
    std::vector<std::string> spawned;
    auto spawner = [&spawned](const std::string& name) {
        auto d = std::make_shared<SoldierDispatcher>();
        d->AddDispatchData(
            [&spawned, name] {
                spawned.push_back(name);
                auto* s = MakeSoldier(name, 0, false);
                return std::vector<SoldierRequest>{{s, {4, 0, 0}, {-1, 1, 1}}};
            },
            1);
        return d;
    };
    SoldierSource source(*manager);
    auto a = std::make_shared<SoldierSourceEntry>(
        std::make_shared<TimeElapsingTrigger>(0, false, 0), spawner("a"));
    auto b = std::make_shared<SoldierSourceEntry>(
        std::make_shared<TimeElapsingTrigger>(0, false, 0), spawner("b"));
    source.AddEntry(a);
    source.AddEntry(b);
    EXPECT_EQ(source.Count(), 2);
    EXPECT_EQ(source.GetEntryAtIndex(1), b);
    EXPECT_THROW(source.GetEntryAtIndex(2), std::out_of_range);
    source.Update();  // both fire; a is released
    EXPECT_EQ(spawned, (std::vector<std::string>{"a"}));
    // Neither trigger repeats, so what is released here is the b still waiting in the queue.
    source.Update();
    EXPECT_EQ(spawned, (std::vector<std::string>{"a", "b"}));
    auto& registered = manager->GetSoldierController().RegisteredSoldiers();
    ASSERT_EQ(registered.size(), 2u);
    // Position, scale and parent come from the request: the soldier was made at x 0 and stands at
    // 4 after its release.
    EXPECT_EQ(registered[0]->CachedLocalPosition().x, 4);
    EXPECT_EQ(registered[0]->GetNode()->LocalScale(), (Vector3{-1, 1, 1}));
    EXPECT_EQ(registered[0]->GetNode()->Parent(), manager->GetNode());

    // A new source empties the queue of the old one.
    auto c = std::make_shared<SoldierSourceEntry>(std::make_shared<TimeElapsingTrigger>(0, true, 0),
                                                  spawner("c"));
    source.AddEntry(c);
    source.RemoveEntry(a);
    source.RemoveEntry(b);
    // The old source goes on working: c repeats with interval 0, so each of the two updates below
    // fires and releases it once, taking the count from 2 to 4.
    SoldierSource fresh(*manager);
    source.Update();
    source.Update();
    EXPECT_EQ(spawned.size(), 4u);
}

TEST_F(SpawnSourceTest, ARequestWhoseSoldierWasDestroyedIsReportedAndSkipped) {
    tarvik_test::LogCapture log;
    auto d = std::make_shared<SoldierDispatcher>();
    d->AddDispatchData(
        [] {
            auto* gone = MakeSoldier("gone", 0, false);
            auto* kept = MakeSoldier("kept", 0, false);
            DestroyImmediate(gone->GetNode());
            return std::vector<SoldierRequest>{{gone, {}, Vector3::One()},
                                               {kept, {}, Vector3::One()}};
        },
        1);
    SoldierSource source(*manager);
    source.AddEntry(std::make_shared<SoldierSourceEntry>(
        std::make_shared<TimeElapsingTrigger>(0, false, 0), d));
    // Both requests come from one entry, so a single update handles them: the limit is one entry a
    // frame, not one soldier, and the dead one does not hold back the other.
    source.Update();
    EXPECT_TRUE(log.HasError("destroyed"));
    ASSERT_EQ(manager->GetSoldierController().RegisteredSoldiers().size(), 1u);
    EXPECT_EQ(manager->GetSoldierController().RegisteredSoldiers()[0]->GetNode()->Name(), "kept");
}

}  // namespace
