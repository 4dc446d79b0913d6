/*
 * Runs whole battles until a gate falls and checks that the seed alone decides how they go. Each
 * fixture plays one battle and keeps a trace of it; two runs with the same seed must agree in
 * outcome and trace, and one run must match recorded figures. The frame limit passed to
 * RunUntilGateFalls ends a battle that no side wins, which leaves fallen without a value.
 */
#include <gtest/gtest.h>

#include "game/sound/SoundNameEnum.h"
#include "tests/support/battle/GameBattleFixture.h"
#include "tests/support/battle/GameStageFixture.h"

using tarvik_test::battle::GameBattleFixture;

namespace {

TEST(GameBattle, AWholeBattleOfBattleSoldiersRepeatsFrameForFrameWithItsSeed) {
    GameBattleFixture first(7);
    const auto a = first.RunUntilGateFalls(20000);
    // The first fixture is still alive while the second battle runs, so state leaking from one
    // battle into the other would also show up as a difference.
    GameBattleFixture second(7);
    const auto b = second.RunUntilGateFalls(20000);
    ASSERT_TRUE(a.fallen.has_value());
    EXPECT_EQ(a.fallen, b.fallen);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.defeatedEnemies, b.defeatedEnemies);
    EXPECT_FALSE(a.defeatedEnemies.empty());
    EXPECT_GT(first.KnockBacksSeen(), 0);
    ASSERT_EQ(first.Trace().size(), second.Trace().size());
    // The comparison sits inside EXPECT_TRUE so that a mismatch doesn't print two whole traces.
    EXPECT_TRUE(first.Trace() == second.Trace());
}

// Recorded before the combat step and the animation state were made faster: a whole battle of
// the game's soldiers, skeletons, knock-backs and all, must end frame for frame as it did.
TEST(GameBattle, ARecordedBattleEndsAsItWasRecorded) {
    GameBattleFixture fixture(7);
    const auto outcome = fixture.RunUntilGateFalls(20000);
    ASSERT_TRUE(outcome.fallen.has_value());
    EXPECT_EQ(*outcome.fallen, tarvik_test::battle::Side::Enemy);
    EXPECT_EQ(outcome.frames, 2270);
    EXPECT_EQ(outcome.defeatedEnemies,
              (std::vector<std::pair<std::int64_t, int>>{{2002, 2}, {2001, 3}}));
    EXPECT_EQ(fixture.KnockBacksSeen(), 341);
    // Folds the trace into one number, so a change in the middle of the battle shows even when the
    // totals above still match. On failure the actual digest is printed in hex, like the expected
    // one.
    EXPECT_EQ(tarvik_test::battle::TraceDigest(fixture.Trace()), 0xce7d1b9902c7491ull)
        << std::hex << tarvik_test::battle::TraceDigest(fixture.Trace());
}

}  // namespace

namespace {

using tarvik_test::battle::GameStageFixture;

TEST(GameStage, AStagesWavesAgainstSummonsWithSkillsRepeatWithTheirSeed) {
    GameStageFixture first(7);
    const auto a = first.RunUntilGateFalls(40000);
    GameStageFixture second(7);
    const auto b = second.RunUntilGateFalls(40000);
    ASSERT_TRUE(a.fallen.has_value()) << "a gate falls within the limit";
    EXPECT_EQ(a.fallen, b.fallen);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.defeated, b.defeated);
    EXPECT_FALSE(a.defeated.empty());
    EXPECT_GT(a.summoned, 3);
    ASSERT_EQ(first.Trace().size(), second.Trace().size());
    EXPECT_TRUE(first.Trace() == second.Trace());
    // Skills fired on both sides and the waves left their marks in the trace.
    bool healedOrBuffed = false, numbersShown = false;
    for (const auto& row : first.Trace()) {
        numbersShown = numbersShown || row.activeEffects > 0;
        for (int s : row.sounds)
            healedOrBuffed = healedOrBuffed ||
                             s == static_cast<int>(Tarvik::SoundNameEnum::SeHeal001) ||
                             s == static_cast<int>(Tarvik::SoundNameEnum::SeDebuff001);
    }
    EXPECT_TRUE(healedOrBuffed);
    EXPECT_TRUE(numbersShown);

    // Backs up the repeat checks above: a trace that ignored the seed would pass those too.
    GameStageFixture other(8);
    other.RunUntilGateFalls(40000);
    EXPECT_FALSE(other.Trace() == first.Trace()) << "another seed, another battle";
}

}  // namespace
