// The arena home over the fake servers: the player's stored arena parties facing the rivals
// the server lists, the toggle kept for the battle, the rival list behind the search button.
#include <gtest/gtest.h>

#include <vector>

#include "engine/json/Json.h"
#include "framework/screens/LevelManager.h"
#include "game/arena/ArenaHomePresenter.h"
#include "game/arena/ArenaMatch.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/arena/ArenaFixture.h"

namespace {

using namespace Tarvik;
using arena_test::ArenaHome;
using Ids = std::vector<std::int64_t>;

TEST_F(ArenaHome, TheStoredPartyFacesTheFirstRivalAndTheToggleShowsTheOtherParty) {
    OpenArenaHome();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(*home->playerCharactersController), (Ids{1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(Shown(*home->enemyCharactersController), (Ids{1007, 1008, 1009, 1201, 1202}));
    EXPECT_EQ(home->rivalNameText->GetText(), "闘技場の挑戦者");
    // The rivals face the player: mirrored, on the left.
    const engine::Node* rival = home->enemyCharactersController->figures[0].Get();
    EXPECT_FLOAT_EQ(rival->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(rival->LocalPosition().x, -420);
    EXPECT_FLOAT_EQ(home->playerCharactersController->figures[4]->LocalPosition().x, 420);
    EXPECT_EQ(Vornex::LevelManager::Prefs().GetString("BattleSlot"), "0");
    EXPECT_EQ(home->arenaHomeDeckController->iconObjList.size(), 5u);

    // Pressed twice, the toggle is back on the attack party.
    TapIn("ArenaHome", "changeButton");
    ASSERT_TRUE(client->RunUntil([&] { return home->changeButtonType == 1; }, 600));
    EXPECT_EQ(home->changeText->GetText(), "守備用");
    EXPECT_EQ(Vornex::LevelManager::Prefs().GetString("BattleSlot"), "1");
    // The defence party's two empty slots are hidden.
    EXPECT_EQ(Shown(*home->playerCharactersController), (Ids{1006, 1007, 1008, 0, 0}));
    client->StepFrames(20);
    TapIn("ArenaHome", "changeButton");
    ASSERT_TRUE(client->RunUntil([&] { return home->changeButtonType == 0; }, 600));
    EXPECT_EQ(home->changeText->GetText(), "攻撃用");
    EXPECT_EQ(Vornex::LevelManager::Prefs().GetString("BattleSlot"), "0");
    EXPECT_EQ(Shown(*home->playerCharactersController), (Ids{1001, 1002, 1003, 1004, 1005}));
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// The search shows the server's rivals by name; a choice puts that rival's party on the row,
// a short party with an empty slot among it showing only its characters; the list is hidden
// again whenever the screen comes back.
TEST_F(ArenaHome, TheRivalListShowsTheServersRivalsAndIsHiddenWhenTheScreenReturns) {
    OpenArenaHome();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(home->userList->ActiveSelf());
    EXPECT_TRUE(home->buttonSerchObject->ActiveSelf());
    TapIn("ArenaHome", "serchButton");
    ASSERT_TRUE(client->RunUntil([&] { return home->userList->ActiveSelf(); }, 600));
    EXPECT_FALSE(home->buttonSerchObject->ActiveSelf());
    ASSERT_EQ(home->userButtonList.size(), 5u);
    std::vector<bool> shown;
    for (const auto& b : home->userButtonList) shown.push_back(b->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(server->CallsOf("GetArenaRivalList").size(), 1u);

    client->StepFrames(10);
    TapIn("ArenaHome", "rivalButton3");
    ASSERT_TRUE(client->RunUntil([&] { return home->SelectedRivalIndex() == 2u; }, 600));
    EXPECT_EQ(home->rivalNameText->GetText(), "旅の剣士団");
    EXPECT_EQ(Shown(*home->enemyCharactersController), (Ids{1010, 0, 1001, 0, 0}));
    EXPECT_TRUE(home->arenaAnime->GetCurrentAnimatorStateInfo(0).IsName("Top-Detail"));

    // Searched again, then another screen over it and back: the list is hidden.
    TapIn("ArenaHome", "serchButton");
    ASSERT_TRUE(client->RunUntil([&] { return home->userList->ActiveSelf(); }, 600));
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Other), false);
    ASSERT_TRUE(RunUntilScreen("Other"));
    client->StepFrames(5);
    Vornex::LevelManager::PopLevel(false);
    ASSERT_TRUE(RunUntilScreen("ArenaHome"));
    client->StepFrames(5);
    EXPECT_FALSE(home->userList->ActiveSelf());
    EXPECT_TRUE(home->buttonSerchObject->ActiveSelf());
    EXPECT_EQ(home->SelectedRivalIndex(), 2u) << "the chosen rival stays chosen";
    EXPECT_TRUE(client->log.Errors().empty()) << client->log.Errors().front();
}

// A player who has stored no arena party sees an empty row (nothing is read past the party's
// end) and the deck's frames empty; with no rival either, the start says so and sends nothing.
TEST_F(ArenaHome, WithNoStoredPartyAndNoRivalTheRowsStayEmptyAndTheStartSendsNothing) {
    StartServer();
    server->EditWorld([](engine::JsonDict& world) {
        world.At("tables").AsDict()->Erase("userPartyArena");
        world.Set("arenaRivals", engine::JsonList{});
    });
    OpenArenaHome();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Shown(*home->playerCharactersController), (Ids{0, 0, 0, 0, 0}));
    EXPECT_EQ(Shown(*home->enemyCharactersController), (Ids{0, 0, 0, 0, 0}));
    EXPECT_EQ(home->SelectedRival(), nullptr);
    for (const auto& icon : home->arenaHomeDeckController->iconObjList)
        for (engine::Node* n : icon->Descendants(true))
            if (n->Name() == "character_icon") {
                EXPECT_FALSE(n->ActiveSelf());
            }
    TapIn("ArenaHome", "startButton");
    ASSERT_TRUE(client->RunUntil([&] { return client->TopDialog() != nullptr; }, 600));
    EXPECT_EQ(client->MessageOf(*client->TopDialog()), ArenaHomePresenter::kNoRivalMessage);
    EXPECT_TRUE(server->CallsOf("DepartArena").empty());
    EXPECT_EQ(client->CurrentScreen(), "ArenaHome");
}

TEST(ArenaMatch, ReadsTheRivalsOfAReplyAndCutsAPartyToFiveSlots) {
    auto reply = engine::Json::Parse(R"({"arenaRivalList":[
        {"userId":7,"name":"A","stageId":2601,"characterIds":[1,2,3,4,5,6]},
        {"userId":0,"name":"nobody"},
        "not a rival",
        {"userId":8,"characterIds":[9,"x"]}]})");
    auto rivals = ArenaMatch::ReadRivals(reply.AsDict().get());
    ASSERT_EQ(rivals.size(), 2u);
    EXPECT_EQ(rivals[0].characterIds, (Ids{1, 2, 3, 4, 5}));
    EXPECT_EQ(rivals[0].stageId, 2601);
    EXPECT_EQ(rivals[1].name, "");
    EXPECT_EQ(rivals[1].characterIds, (Ids{9, 0}));
    EXPECT_TRUE(ArenaMatch::ReadRivals(nullptr).empty());
    engine::JsonDict noList;
    EXPECT_TRUE(ArenaMatch::ReadRivals(&noList).empty());
}

}  // namespace
