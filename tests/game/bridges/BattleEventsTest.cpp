// The battle screen's speed button row of the analytics table, tapped in a battle started on
// the fake server.
#include <gtest/gtest.h>

#include "tests/game/battle_screen/BattleOverServerFixture.h"
#include "tests/game/bridges/BridgeFixture.h"

namespace bridges_test {
namespace {

class BattleEvents : public battle_screen_test::BattleOverServer {};

TEST_F(BattleEvents, TheSpeedButtonSendsItsRowWithTheStageNameAndIdJoined) {
    if (HasFatalFailure()) return;
    StartStage(101, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    const std::size_t before = Offerwall().CallsOf("TrackEvent").size();
    client->Tap(*presenter->buttonQuick->GetNode());
    client->PlayInput();
    ASSERT_TRUE(client->RunUntil([&] { return presenter->TimeScaleId() == 1; }, 60));
    const auto calls = Offerwall().CallsOf("TrackEvent");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().args,
              EventArgs("バトル", "早送りボタンの使用回数", "はじまりの街", "森の入口101", 0));
}

}  // namespace
}  // namespace bridges_test
