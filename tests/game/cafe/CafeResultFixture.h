// The café's result, ability and dress-up screens over the client harness and the fake game
// server: the fixture's café masters, the account's tables, and waits for screens and pops.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCafeSalesResultFormatRepository.h"
#include "game/data/master/MasterCafeSalesResultWordRepository.h"
#include "game/data/master/MasterCafeStaffRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/cafe/CafeResultRows.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

// Keeps one account in two places: the fake server's world and the client's repositories. The Set
// helpers for account and items edit the server first and then reload the client from it, so both
// sides agree before a screen opens. Tests that want them to differ change a repository row
// directly afterwards. The opening helpers just push a level; the waiting helpers run frames until
// it is there.
class CafeResultFixture : public ::testing::Test {
protected:
    static inline const Vornex::DateTime kNow{2024, 5, 10, 12, 0, 0};

    void SetUp() override {
        client = std::make_unique<ClientHarness>();
        // The server time is static and would carry over from another test, so it is cleared
        // before it is set to kNow. The server's clock gets the same moment, so that its replies
        // agree with the client's time.
        Vornex::ServerTime::Reset();
        Vornex::ServerTime::Initialize(kNow);
        server.SetClock(kNow);
        client->StartAt("Home");
        StandInForTheSalesTop();
        // Has to come before any screen makes a call, so that the calls go to the fake server.
        Tarvik::ApiManager::OverrideBaseUrl(server.BaseUrl());
        using namespace Tarvik;
        MasterItemRepository::Insert(Rows(MasterRows("Item")));
        PinCafeRows();
        // An outing at place 1 that ended an hour ago, at level 1 with 60 experience: what the
        // result screen settles.
        server.EditWorld([this](engine::JsonDict& world) {
            engine::JsonDict& account = ServerAccount(world);
            account.Set("salesLevel", 1);
            account.Set("salesExperience", 60);
            account.Set("salesPlaceId", 1);
            // One hour before kNow, so the outing is already over when the test starts.
            account.Set("salesEndTime", "2024/05/10 11:00:00");
        });
        MasterCafeSalesResultFormatRepository::Insert(Rows(MasterRows("CafeSalesResultFormat")));
        MasterCafeSalesResultWordRepository::Insert(Rows(MasterRows("CafeSalesResultWord")));
        MasterScenarioRepository::Insert(Rows(MasterRows("Scenario")));
        MasterPlayerAbilityRepository::Insert(Rows(MasterRows("PlayerAbility")));
        MasterPlayerAbilityEffectivenessRepository::Insert(
            Rows(MasterRows("PlayerAbilityEffectiveness")));
        // Last, after the account was edited above; run earlier, the client would still hold the
        // old outing and level.
        LoadAccount();
    }
    void TearDown() override {
        Vornex::ServerTime::Reset();
        client.reset();
    }

    // The sales top is the café's other half: where this branch of the tree lacks it, a plain
    // screen of that name stands in, so the result's hand-over to it can be seen.
    static void StandInForTheSalesTop() {
        // Asked once per process, and the first answer is kept. After the registration below the
        // question would be answered with yes, and later tests would return early without adding
        // the extra root.
        static const bool standsIn = !Vornex::LevelConfig::IsRegistered("CafeSalesTop");
        if (!standsIn) return;
        auto roots = engine::Resources::Roots();
        roots.push_back(std::string(TARVIK_TEST_ASSETS) + "/../game/cafe/standin");
        engine::Resources::SetRoots(roots);
        // The registration outlasts a single test, whereas the roots are set on each call; so this
        // step is skipped from the second test on.
        if (!Vornex::LevelConfig::IsRegistered("CafeSalesTop"))
            Vornex::LevelConfig::RegisterView("CafeSalesTop", "営　業");
    }

    // The café rows of CafeResultRows.h, on both sides.
    void PinCafeRows() {
        // Every pinned table is collected for the server, while the client takes the staff, place
        // and reward tables.
        engine::JsonDict masters;
        for (const auto& [table, json] : cafe_rows::Pinned()) {
            engine::JsonValue rows = engine::Json::Parse(json);
            masters.Set(table, rows);
            if (table == "CafeStaff") Tarvik::MasterCafeStaffRepository::Insert(rows.AsList());
            if (table == "CafeStaffSalesPlace")
                Tarvik::MasterCafeStaffSalesPlaceRepository::Insert(rows.AsList());
            if (table == "CafeStaffSalesReward")
                Tarvik::MasterCafeStaffSalesRewardRepository::Insert(rows.AsList());
        }
        // Replaces the whole "masters" entry in one go, so the loop must have collected all tables
        // first.
        server.EditWorld([&](engine::JsonDict& world) { world.Set("masters", masters); });
    }

    // Insert takes a shared list, so the rows are moved into a new one.
    static engine::JsonListPtr Rows(engine::JsonList rows) {
        return std::make_shared<engine::JsonList>(std::move(rows));
    }
    // The client's tables as the server holds them now.
    void LoadAccount() {
        engine::JsonDict world = server.World();
        // A table that is missing or is not a list counts as empty. The "tables" dictionary itself
        // must exist in the world.
        auto table = [&](const char* key) {
            auto* rows = world.Find("tables")->AsDict()->Find(key);
            return rows && rows->IsList() ? *rows->AsList() : engine::JsonList{};
        };
        // The account row is overwritten in place and, unlike the two tables below, not cleared
        // first.
        for (auto& row : table("userBasicInfo"))
            Tarvik::UserBasicInfoRepository::UpdateById(row.AsDict());
        // UpdateById writes the rows it is given and removes none, so a row the server no longer
        // has would stay behind without this. It also discards whatever a test changed in the
        // client's items alone.
        Tarvik::UserItemRepository::DeleteAll();
        for (auto& row : table("userItem")) Tarvik::UserItemRepository::UpdateById(row.AsDict());
        Tarvik::UserPlayerAbilityRepository::DeleteAll();
        for (auto& row : table("userPlayerAbility"))
            Tarvik::UserPlayerAbilityRepository::UpdateById(row.AsDict());
    }
    // The reference points into the world passed in. A change lasts when that world is the one
    // EditWorld hands out; in a copy from World() it is lost with the copy.
    engine::JsonDict& ServerAccount(engine::JsonDict& world) {
        return *world_rows::AccountRow(world);
    }
    void SetAccount(const char* column, engine::JsonValue value) {
        server.EditWorld([&](engine::JsonDict& world) { ServerAccount(world).Set(column, value); });
        LoadAccount();
    }
    std::int64_t ServerAccountInt(const char* column) {
        engine::JsonDict world = server.World();
        return world_rows::Int(ServerAccount(world), column);
    }
    void SetItem(std::int64_t itemId, std::int64_t quantity) {
        server.EditWorld([&](engine::JsonDict& world) {
            auto& rows = world_rows::Rows(world, "userItem");
            // A held item has its quantity overwritten, even with 0, and keeps its row. The return
            // leaves just the lambda, so the client is still reloaded below.
            if (auto* row = world_rows::FindRow(rows, "itemId", itemId)) {
                row->Set("quantity", quantity);
                return;
            }
            // The client's table is keyed by row id, so a new row needs an unused one or it would
            // overwrite another item.
            rows.emplace_back(engine::JsonDict{{"id", world_rows::NextId(rows)},
                                               {"userId", 100001},
                                               {"itemId", itemId},
                                               {"quantity", quantity},
                                               {"enable", true}});
        });
        LoadAccount();
    }
    // Gives 0 both for an item without a row and for a row whose quantity is 0.
    std::int64_t ServerItem(std::int64_t itemId) {
        engine::JsonDict world = server.World();
        auto* row = world_rows::FindRow(world_rows::Rows(world, "userItem"), "itemId", itemId);
        return row ? world_rows::Int(*row, "quantity") : 0;
    }
    // The next result the server draws.
    void SetDraw(const std::string& json) {
        engine::JsonValue draw = engine::Json::Parse(json);
        // Stays on the server: the client learns of the draw through a reply, so nothing is
        // reloaded here.
        server.EditWorld([&](engine::JsonDict& world) { world.Set("cafeSalesResult", draw); });
    }

    // The screen's name alone is not enough, as a transition may still be running under it. On a
    // timeout the failure lists the client's logged errors but does not end the test, so callers
    // check the result.
    bool OnScreen(const std::string& screen, int frames = 20000) {
        const bool reached = client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel();
            },
            frames);
        if (!reached) {
            std::string errors;
            for (const auto& line : client->log.Errors()) errors += "\n  " + line;
            ADD_FAILURE() << "on " << client->CurrentScreen() << ", not " << screen << errors;
        }
        return reached;
    }
    // Looks at the front level alone and gives null when the presenter is not there, for instance
    // while another screen is still in front.
    template <class P>
    P* Presenter() {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // Searches the whole runtime, so it also finds components outside the front level.
    template <class P>
    P* Find() {
        return client->Runtime().FindObjectOfType<P>();
    }
    void Open(Tarvik::LevelState state) {
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(state), false);
    }
    // Returns before the pop-up is up; OnScreen does the waiting. A sub level lies over the main
    // screen, which stays on the stack beneath it.
    void OpenPopup(Tarvik::LevelState state) {
        Vornex::LevelManager::PushSubLevel(Tarvik::LevelConfigFor(state), false);
    }
    // A component under an inactive parent counts as hidden, and so does a null one.
    static bool Shown(const engine::Component* component) {
        return component && component->GetNode()->ActiveInHierarchy();
    }
    // Goes through the input path and does not call the button's handler, so a greyed button
    // ignores it as it would a player's tap. A null button ends this helper with a failure, but
    // the calling test runs on.
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }
    // Gives null after the wait without recording a failure, so the caller has to assert on it.
    Vornex::AlertDialog* WaitForDialog() {
        client->RunUntil([&] { return client->TopDialog() != nullptr; }, 20000);
        client->StepFrames(2);
        return client->TopDialog();
    }

    // Declared before the client, so it is destroyed after it and outlives whatever the client
    // still has open.
    FakeGameServer server;
    std::unique_ptr<ClientHarness> client;
};

}  // namespace tarvik_test
