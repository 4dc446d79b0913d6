// The arena battle started from the arena home over the fake servers: the rival panel is laid
// out with the chosen rival's party before the battle starts, each icon follows its rival's
// summon and defeat, and the battle is won when every rival has fallen, lost at the gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierController.h"
#include "game/arena/ArenaSlotController.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle_screen/BattlePresenter.h"
#include "tests/game/arena/ArenaFixture.h"

namespace {

using namespace Tarvik;
using arena_test::ArenaHome;

class ArenaBattle : public ArenaHome {
protected:
    // The start button of the arena home, against the first rival, until the battle stands.
    void StartAgainstFirstRival() {
        OpenArenaHome(true);
        if (HasFatalFailure()) return;
        TapIn("ArenaHome", "startButton");
        ASSERT_TRUE(client->RunUntil(
            [&] {
                engine::Scene* scene = client->Runtime().ActiveScene();
                return client->CurrentScreen() == "Battle" && scene &&
                       scene->Name() == "TarvikArena";
            },
            kPatientFrames));
        battle = Vornex::LevelManager::ForefrontLevel()->FindPresenter<BattlePresenter>();
        ASSERT_NE(battle, nullptr);
        battle->onEnded = [this](bool w) {
            won = w;
            ++ends;
        };
        // The panel stands with its five icons before the battle's clock starts.
        ASSERT_TRUE(client->RunUntil(
            [&] {
                panel = client->Runtime().FindObjectOfType<ArenaSlotController>();
                return (panel && panel->SlotCount() > 0) ||
                       battle->BattleManager()->HasBattleStarted();
            },
            kPatientFrames));
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(battle->BattleManager()->HasBattleStarted());
        ASSERT_EQ(panel->SlotCount(), 5u);
        ASSERT_TRUE(client->RunUntil([&] { return battle->BattleManager()->HasBattleStarted(); },
                                     kPatientFrames));
    }
    std::vector<ArenaIconState> States() const {
        std::vector<ArenaIconState> out;
        for (const auto& icon : panel->arenaIconControllerList)
            out.push_back(icon->GetArenaIconState());
        return out;
    }
    std::vector<BattleSoldier*> Rivals() const {
        std::vector<BattleSoldier*> out;
        for (Vornex::Soldier* s :
             battle->BattleManager()->GetSoldierController().GetSoldierListWidthTag("Enemy"))
            if (auto* b = dynamic_cast<BattleSoldier*>(s); b && b->Hp() > 0) out.push_back(b);
        return out;
    }

    BattlePresenter* battle = nullptr;
    ArenaSlotController* panel = nullptr;
    bool won = false;
    int ends = 0;
};

TEST_F(ArenaBattle, EveryRivalDefeatedWinsAndTheIconsGoThroughTheirStates) {
    StartAgainstFirstRival();
    if (HasFatalFailure()) return;
    auto calls = server->CallsOf("DepartArena");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Data().At("RivalUserId").AsInteger(), 200001);
    EXPECT_EQ(States(), std::vector<ArenaIconState>(5, ArenaIconState::Ready));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(panel->arenaIconControllerList[i]->characterId,
                  (std::vector<std::int64_t>{1007, 1008, 1009, 1201, 1202})[i]);
    // The first frames of the battle start neither sequence.
    client->StepFrames(3);
    EXPECT_FALSE(battle->HasEnded());

    // Each rival is struck down once it has come onto the field.
    std::set<std::int64_t> fought;
    const bool ended = client->RunUntil(
        [&] {
            for (std::size_t i = 0; i < 5; ++i)
                if (States()[i] == ArenaIconState::Battle)
                    fought.insert(static_cast<std::int64_t>(i));
            // As the player's units would: each rival on the field is struck down.
            if (!Rivals().empty()) battle->GenocideForEnemy();
            return battle->HasEnded();
        },
        60 * 60 * 3);
    ASSERT_TRUE(ended) << "player gate " << battle->PlayerBase()->Hp();
    EXPECT_EQ(fought.size(), 5u) << "each icon was in battle";
    ASSERT_TRUE(client->RunUntil([&] { return ends > 0; }, 3000));
    EXPECT_TRUE(won);
    EXPECT_EQ(server->CallsOf("GetBattleResult").size(), 1u);
    EXPECT_EQ(States(), std::vector<ArenaIconState>(5, ArenaIconState::End));
    EXPECT_GT(battle->PlayerBase()->Hp(), 0);
    for (const auto& icon : panel->arenaIconControllerList)
        EXPECT_FLOAT_EQ(icon->iconNoneImage->FillAmount(), 1) << "a defeated rival's overlay";
}

TEST_F(ArenaBattle, RivalsReachingThePlayersGateLoseTheBattle) {
    StartAgainstFirstRival();
    if (HasFatalFailure()) return;
    const bool ended = client->RunUntil([&] { return battle->HasEnded(); }, 60 * 60 * 5);
    ASSERT_TRUE(ended);
    ASSERT_TRUE(client->RunUntil([&] { return ends > 0; }, 3000));
    client->StepFrames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(won);
    EXPECT_EQ(battle->PlayerBase()->Hp(), 0);
    const auto states = States();
    EXPECT_NE(std::find(states.begin(), states.end(), ArenaIconState::Battle), states.end());
    EXPECT_FALSE(panel->CheckExtermination());
}

}  // namespace
