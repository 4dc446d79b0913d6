#include <gtest/gtest.h>

#include "tests/support/battle/GameBattleFixture.h"

using tarvik_test::battle::GameBattleFixture;

namespace {

TEST(GameBattle, AWholeBattleOfBattleSoldiersRepeatsFrameForFrameWithItsSeed) {
    GameBattleFixture first(7);
    const auto a = first.RunUntilGateFalls(20000);
    GameBattleFixture second(7);
    const auto b = second.RunUntilGateFalls(20000);
    ASSERT_TRUE(a.fallen.has_value());
    EXPECT_EQ(a.fallen, b.fallen);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.defeatedEnemies, b.defeatedEnemies);
    EXPECT_FALSE(a.defeatedEnemies.empty());
    EXPECT_GT(first.KnockBacksSeen(), 0);
    ASSERT_EQ(first.Trace().size(), second.Trace().size());
    EXPECT_TRUE(first.Trace() == second.Trace());
}

}  // namespace
