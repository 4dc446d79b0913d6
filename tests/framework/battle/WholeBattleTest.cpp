/*
 * Plays battles through a fixture and checks outcomes and per-frame traces. The options fix the
 * seed, the stage and the summons; the fixture steps the battle and records each frame's soldiers.
 * Some tests compare runs with each other, one compares a run with recorded values, so a change to
 * the default options or to the order of random draws can break the recorded numbers while
 * repeated runs still agree.
 */
#include <gtest/gtest.h>

#include "tests/support/battle/BattleFixture.h"

using namespace tarvik_test::battle;
using State = Vornex::Soldier::StateEnum;

namespace {

// The fixture is local to the function below, so the results are carried out of it by value.
struct BattleRun {
    BattleOutcome outcome;
    std::vector<FrameTrace> trace;
};

BattleRun Battle(FixtureOptions options, int maxFrames = 60 * 120) {
    BattleFixture fixture(std::move(options));
    fixture.Start();
    BattleRun run;
    run.outcome = fixture.RunUntilGateFalls(maxFrames);
    run.trace = fixture.Trace();
    return run;
}

TEST(WholeBattleTest, ABattleToAGatesFallIsTheSameFrameByFrameForOneSeed) {
    BattleRun first = Battle(DefaultFixtureOptions());
    BattleRun second = Battle(DefaultFixtureOptions());
    // Checked first, since two runs that both reached the frame limit would also agree, with no
    // gate fallen.
    ASSERT_TRUE(first.outcome.fallen.has_value()) << "no gate fell within the frame limit";
    EXPECT_EQ(first.outcome.fallen, second.outcome.fallen);
    EXPECT_EQ(first.outcome.frames, second.outcome.frames);
    EXPECT_EQ(first.outcome.elapsedSeconds, second.outcome.elapsedSeconds);
    EXPECT_EQ(first.outcome.defeatedEnemies, second.outcome.defeatedEnemies);
    // One counter indexes both traces, so their lengths must match; the loop then stops at the
    // first frame that differs.
    ASSERT_EQ(first.trace.size(), second.trace.size());
    for (std::size_t i = 0; i < first.trace.size(); ++i)
        ASSERT_EQ(first.trace[i], second.trace[i]) << "frame " << first.trace[i].frame;
    // The battle was a real one: both sides fought and some enemies fell.
    EXPECT_FALSE(first.outcome.defeatedEnemies.empty());
    EXPECT_GT(first.outcome.frames, 600);
    bool sawAttack = false;
    for (const auto& frame : first.trace)
        for (const auto& row : frame.soldiers) sawAttack |= row.state == State::Attacking;
    EXPECT_TRUE(sawAttack);
}

// Recorded from the engine as it stood before the combat step was made faster: the step's
// results (every soldier's position, hit points and state on every frame) must never move.
TEST(WholeBattleTest, ARecordedBattleEndsAsItWasRecorded) {
    BattleRun run = Battle(DefaultFixtureOptions());
    ASSERT_TRUE(run.outcome.fallen.has_value());
    EXPECT_EQ(*run.outcome.fallen, Side::Player);
    EXPECT_EQ(run.outcome.frames, 4225);
    EXPECT_EQ(run.outcome.defeatedEnemies, (std::vector<std::pair<std::int64_t, int>>{{2001, 3}}));
    // The digest shows that something in the trace changed, not where. On a mismatch the actual
    // value is also printed in hex, the form the constant is written in.
    EXPECT_EQ(TraceDigest(run.trace), 0xcfd67107fd4cc12ull) << std::hex << TraceDigest(run.trace);
}

TEST(WholeBattleTest, TheWaveDrawsFollowTheSeed) {
    // Every random wave is a draw on the battle's source; enough waves make two seeds differ.
    FixtureOptions options = DefaultFixtureOptions();
    options.summons.clear();
    for (int i = 0; i < 12; ++i) options.summons.push_back({Side::Enemy, 0, i % 3, i * 20});
    std::vector<std::vector<std::int64_t>> kinds;
    for (int seed : {3, 3, 4}) {
        options.seed = seed;
        BattleFixture fixture(options);
        fixture.Start();
        // The last wave is due at frame 11 * 20 = 220, so 242 frames leave it 22 to appear.
        fixture.StepFrames(12 * 20 + 2);
        std::vector<std::int64_t> spawned;
        for (auto* s : fixture.Controller().GetSoldierListWidthTag("Enemy"))
            spawned.push_back(static_cast<FixtureSoldier*>(s)->kindId);
        kinds.push_back(spawned);
    }
    EXPECT_EQ(kinds[0].size(), 12u);
    EXPECT_EQ(kinds[0], kinds[1]);
    EXPECT_NE(kinds[0], kinds[2]);
}

TEST(WholeBattleTest, PauseAndQuickPlayScaleTheWholeField) {
    BattleFixture fixture;
    fixture.Start();
    fixture.StepFrames(30);
    auto& clock = fixture.Manager().GetTimeKeeper();
    const float elapsed = clock.ElapsedTime();
    const auto before = fixture.Trace().back().soldiers;
    clock.SetTimeScale(0);
    fixture.StepFrames(20);
    auto paused = fixture.Trace().back().soldiers;
    EXPECT_EQ(clock.ElapsedTime(), elapsed);
    // Summons still arrive by frame; those already there stand still.
    ASSERT_GE(paused.size(), before.size());
    // Cutting to the earlier length relies on newcomers being listed last; one placed in front
    // would shift the rows and fail the comparison.
    paused.resize(before.size());
    EXPECT_EQ(paused, before);
    clock.SetTimeScale(2);
    fixture.StepFrames(10);
    // Ten frames at scale 2 count as twenty; the paused ones add none.
    EXPECT_NEAR(clock.ElapsedTime(), elapsed + 20 * tarvik_test::TestRuntime::kFrame, 1e-5);
}

TEST(WholeBattleTest, TheEnemyGateFallsToAStrongParty) {
    FixtureOptions options = DefaultFixtureOptions();
    options.stage.enemyBaseHp = 200;
    options.summons = {
        {Side::Player, 1001, 0, 0}, {Side::Player, 1001, 1, 10}, {Side::Player, 1002, 2, 20}};
    BattleFixture fixture(options);
    fixture.Start();
    BattleOutcome outcome = fixture.RunUntilGateFalls(60 * 60);
    ASSERT_EQ(outcome.fallen, Side::Enemy);
    EXPECT_TRUE(fixture.Manager().HasBattleFinished());
    EXPECT_EQ(fixture.EnemyBase().Hp(), 0);
    EXPECT_EQ(fixture.EnemyBase().RegisteredController(), nullptr);
    EXPECT_EQ(outcome.playerGateHp, options.stage.playerBaseHp);
    // Attackers that reached the gate stand at 0.99 of their range from its front.
    const float front = fixture.EnemyBase().FrontX();
    // The party comes from the lower x side, so the distance is subtracted: with a range of 2 a
    // soldier would stop 1.98 before the front. Every player soldier still listed must have
    // arrived.
    for (auto* s : fixture.Controller().GetSoldierListWidthTag("Player"))
        EXPECT_FLOAT_EQ(s->CachedLocalPosition().x, front - 0.99f * s->AttackRange());
}

}  // namespace
