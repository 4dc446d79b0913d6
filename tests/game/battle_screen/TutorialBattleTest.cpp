// The tutorial's first battle over the fake server: its opening sequence stops the clock
// while the commentary stands and counts itself, an accepted tap starts the second sequence
// once and only after the first, and the won battle moves the device's tutorial on. The
// fourth battle puts the lent character first on the bar and only its own summon goes on.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "framework/trigger/ExTrigger.h"
#include "game/battle_screen/BattleIconController.h"
#include "game/battle_screen/BattleSlotController.h"
#include "game/battle_screen/result/BattleResultPresenter.h"
#include "game/data/local/LocalUserRepository.h"
#include "tests/game/battle_screen/BattleOverServerFixture.h"

namespace {

using namespace Tarvik;
using battle_screen_test::BattleOverServer;

class TutorialBattle : public BattleOverServer {
protected:
    bool Tap(std::size_t icon) {
        BattleIconController* unit = presenter->battleSlotController->Icon(icon);
        if (!unit) return false;
        presenter->BattlePresenterSpiritManager().Charge(1000);
        return client->RunUntil(
            [&] {
                return unit->GetBattleIconState() == BattleIconState::Ready &&
                       unit->SlotIconClicked();
            },
            600);
    }
    void ServerGameState(GameState state) {
        server->EditWorld([state](engine::JsonDict& world) {
            world.At("tables")
                .AsDict()
                ->At("userBasicInfo")
                .AsList()
                ->at(0)
                .AsDict()
                ->Set("gameState", static_cast<int>(state));
        });
    }
    // Steps until the condition holds, tapping the commentary's lines on as a player reads.
    bool ReadUntil(const std::function<bool()>& done) {
        int frame = 0;
        return client->RunUntil(
            [&] {
                if (done()) return true;
                if (++frame % 30 == 0 && client->input.IsIdle())
                    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
                        if (button->GetNode()->Name() == "screen_input_button" &&
                            button->GetNode()->ActiveInHierarchy())
                            client->input.Tap(*button->GetNode());
                return false;
            },
            6000);
    }
};

TEST_F(TutorialBattle, TheFirstBattlesSequencesRunOnceEachInTheirOrder) {
    if (HasFatalFailure()) return;
    // The server's account is in the tutorial's first battle; the start hands that over.
    ServerGameState(GameState::TutorialStep2);
    StartStage(101, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    EXPECT_FALSE(presenter->buttonPause->GetNode()->ActiveInHierarchy());
    // The opening sequence: the clock stands while the commentary is read.
    ASSERT_TRUE(client->RunUntil([&] { return presenter->TutorialSequenceRunning(); }, 60));
    EXPECT_EQ(presenter->TutorialMessageCount(), 0);
    EXPECT_GE(presenter->GetSpiritValue(), 220);
    ASSERT_TRUE(ReadUntil([&] { return presenter->TutorialMessageCount() == 1; }));
    EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 1);

    // The first accepted tap after it starts the second sequence, once.
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(ReadUntil([&] { return presenter->TutorialMessageCount() == 2; }));
    ASSERT_TRUE(Tap(0));
    client->StepFrames(200);
    EXPECT_EQ(presenter->TutorialMessageCount(), 2);

    // Won: the device's tutorial moves to its third step with the result.
    presenter->EnemyBase()->Die();
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    EXPECT_EQ(LocalUserRepository::GameStateInTutorial(), GameState::TutorialStep3);
}

TEST_F(TutorialBattle, TheFourthBattleWaitsForTheLentCharactersSummon) {
    if (HasFatalFailure()) return;
    ServerGameState(GameState::TutorialStep4);
    StartStage(101, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
    // The lent character takes the party's first place; the rest of the party stays.
    BattleIconController* lent = presenter->battleSlotController->Icon(0);
    BattleIconController* own = presenter->battleSlotController->Icon(1);
    ASSERT_NE(lent, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(lent->CharacterId(), BattleSlotController::kTutorialLentCharacterId);
    EXPECT_GT(own->CharacterId(), 0);
    EXPECT_NE(own->CharacterId(), lent->CharacterId());
    for (const char* hidden : {"Pause_Button", "Quick_Button", "Assist_Button", "Auto_Button"})
        for (engine::Node* n : presenter->GetNode()->Descendants(true))
            if (n->Name() == hidden) {
                EXPECT_FALSE(n->ActiveInHierarchy()) << hidden;
            }

    // The opening: the clock stands while the commentary is read, with enough spirit after.
    ASSERT_TRUE(client->RunUntil([&] { return presenter->TutorialSequenceRunning(); }, 60));
    EXPECT_GE(presenter->GetSpiritValue(), 20);
    ASSERT_TRUE(ReadUntil([&] { return presenter->TutorialMessageCount() == 1; }));
    EXPECT_FLOAT_EQ(Manager().GetTimeKeeper().TimeScale(), 1);

    // A unit of the player's own is summoned, but the tutorial waits for the lent one.
    ASSERT_TRUE(Tap(1));
    client->StepFrames(200);
    EXPECT_EQ(presenter->TutorialMessageCount(), 1);
    EXPECT_FALSE(presenter->TutorialSequenceRunning());
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(client->RunUntil([&] { return presenter->TutorialSequenceRunning(); }, 60));
    ASSERT_TRUE(ReadUntil([&] { return presenter->TutorialMessageCount() == 2; }));
    // The lent character again: the second sequence never runs twice.
    ASSERT_TRUE(Tap(0));
    client->StepFrames(200);
    EXPECT_EQ(presenter->TutorialMessageCount(), 2);

    // Won: the device's tutorial moves to its fifth step and the story's character stands.
    presenter->EnemyBase()->Die();
    ASSERT_TRUE(client->RunUntil([&] { return client->CurrentScreen() == "BattleResult"; }, 3000));
    EXPECT_EQ(LocalUserRepository::GameStateInTutorial(), GameState::TutorialStep5);
    auto* result = Vornex::LevelManager::ForefrontLevel()->FindPresenter<BattleResultPresenter>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->StandingCharacterId(), BattleResultPresenter::kTutorialStoryCharacter);
}

}  // namespace
