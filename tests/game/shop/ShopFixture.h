// The shop's screens over the client harness, the fake game server and the store stand-in:
// the fixture's master rows, the account's tables, a store that sells every gem pack, and
// waits for screens and dialogs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/store/BillingService.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "tests/framework/screens/DialogFixture.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

// The server's world holds the account and the client's tables are a copy of it: SetAccount and
// SetItem edit the world first, then LoadAccount carries the rows over. StartClient can be called
// again in the middle of a test. It gives a fresh client, while the server and the quantities set
// in it live on, so a case that restarts must set every value it depends on.
class ShopFixture : public ::testing::Test {
protected:
    // One fixed moment for the client's ServerTime and the server's clock, so time-dependent
    // results do not vary with the day of the run.
    static inline const Vornex::DateTime kNow{2024, 5, 10, 12, 0, 0};

    // The shop's cases are written for a purse of 250 free and 50 paid gems, whatever the
    // fixture world gives the account.
    void SetUp() override {
        // Has to come first: the two SetItem calls also write to the client's tables.
        StartClient();
        SetItem(kFreeGemItem, 250);
        SetItem(kPaidGemItem, 50);
    }
    static constexpr std::int64_t kFreeGemItem = 90101;
    static constexpr std::int64_t kPaidGemItem = 90102;
    void TearDown() override {
        // Done while the client still exists, and skipped if there is none.
        if (client) Vornex::ServerTime::Reset();
        client.reset();
    }

    // A client standing on Home with the fixture's masters and the server's account tables.
    // onDevice runs before anything of the client reads its saved files.
    void StartClient(const std::function<void()>& onDevice = {}) {
        // Releases the old client before the next is built. Assigning alone would construct the
        // second while the first was still alive.
        client.reset();
        client = std::make_unique<ClientHarness>();
        if (onDevice) onDevice();
        Vornex::ServerTime::Reset();
        Vornex::ServerTime::Initialize(kNow);
        server.SetClock(kNow);
        client->StartAt("Home");
        Tarvik::ApiManager::OverrideBaseUrl(server.BaseUrl());
        Tarvik::MasterGemShopRepository::Insert(Rows(MasterRows("GemShop")));
        Tarvik::MasterItemShopRepository::Insert(Rows(MasterRows("ItemShop")));
        Tarvik::MasterItemRepository::Insert(Rows(MasterRows("Item")));
        LoadAccount();
        // The device has seen the account's rank: Home announces no rank shop offers when the
        // shop's cases come back to it.
        if (auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser())
            Tarvik::LocalUserRepository::SaveLastRank(user->Rank());
        std::vector<engine::CatalogItem> catalog;
        Vornex::Purchase::PurchaseSettings settings;
        // Catalogue and settings are filled from the same master rows, so a pack added to the
        // GemShop rows can be bought without a change here.
        for (const auto& row : MasterRows("GemShop")) {
            const std::string id = row.AsDict()->Find("productId")->AsString();
            catalog.push_back({id, "幻金石", "", 120});
            settings.consumableProductInfos.push_back({id, "", ""});
        }
        Store().SetCatalog(catalog);
        Vornex::Purchase::Purchaser::Instance().SetSettings(settings);
    }
    // The client's tables as the server holds them now.
    void LoadAccount() {
        // A local copy that has to outlive the lambda's lookups, which point into it.
        engine::JsonDict world = server.World();
        auto table = [&](const char* key) {
            auto* rows = world.Find("tables")->AsDict()->Find(key);
            // A table that is absent or not a list counts as empty, so its loop does nothing.
            return rows && rows->IsList() ? *rows->AsList() : engine::JsonList{};
        };
        // Rows are only handed over, none deleted: an entry that has gone from the server is not
        // cleared from the client by this.
        for (auto& row : table("userBasicInfo"))
            Tarvik::UserBasicInfoRepository::UpdateById(row.AsDict());
        for (auto& row : table("userItem")) Tarvik::UserItemRepository::UpdateById(row.AsDict());
        for (auto& row : table("userItemShop"))
            Tarvik::UserItemShopRepository::UpdateById(row.AsDict());
        for (auto& row : table("userGemShop"))
            Tarvik::UserGemShopRepository::UpdateById(row.AsDict());
    }
    void SetAccount(const char* column, std::int64_t value) {
        server.EditWorld([&](engine::JsonDict& world) {
            // Assumes userBasicInfo exists and has at least one row; only the first is changed.
            auto& rows = *world.Find("tables")->AsDict()->Find("userBasicInfo")->AsList();
            rows.front().AsDict()->Set(column, value);
        });
        LoadAccount();
    }
    // Changes the quantity if the account already has a row for the item and adds a row if not, so
    // a test need not know what the fixture world holds.
    void SetItem(std::int64_t itemId, std::int64_t quantity) {
        server.EditWorld([&](engine::JsonDict& world) {
            auto& rows = *world.Find("tables")->AsDict()->Find("userItem")->AsList();
            for (auto& r : rows)
                if (r.AsDict()->Find("itemId")->AsInteger() == itemId) {
                    r.AsDict()->Set("quantity", quantity);
                    // Leaves the lambda only. LoadAccount below still runs, so the client sees the
                    // new quantity on this path too.
                    return;
                }
            rows.emplace_back(engine::JsonDict{{"id", 900 + itemId % 100},
                                               {"userId", 100001},
                                               {"itemId", itemId},
                                               {"quantity", quantity},
                                               {"enable", true}});
        });
        LoadAccount();
    }
    // Reads the server, not the client's tables, so a test can check what was really charged. No
    // row and a quantity of zero both give 0.
    std::int64_t ServerItem(std::int64_t itemId) {
        engine::JsonDict world = server.World();
        for (auto& r : *world.Find("tables")->AsDict()->Find("userItem")->AsList())
            if (r.AsDict()->Find("itemId")->AsInteger() == itemId)
                return r.AsDict()->Find("quantity")->AsInteger();
        return 0;
    }
    static engine::JsonListPtr Rows(engine::JsonList rows) {
        return std::make_shared<engine::JsonList>(std::move(rows));
    }
    static engine::BillingService& Store() {
        return engine::Runtime::Get().Service<engine::BillingService>();
    }
    bool OnScreen(const std::string& screen) {
        // The name alone is not enough: the screen counts as reached only when the transition has
        // ended too. A timeout is recorded as a non-fatal failure, so the caller has to act on the
        // false result to stop.
        const bool reached = client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel();
            },
            20000);
        if (!reached) ADD_FAILURE() << "on " << client->CurrentScreen() << ", not " << screen;
        return reached;
    }
    // Searches the foremost level only and gives null if there is none, so wait with OnScreen
    // first.
    template <class P>
    P* Presenter() {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // The next dialog on top.
    Vornex::AlertDialog* WaitForDialog() {
        // A timeout is not reported here: the result is then null, which the caller has to check.
        // The dialog is fetched again after two more frames because the top one may have changed.
        client->RunUntil([&] { return client->TopDialog() != nullptr; }, 20000);
        client->StepFrames(2);
        return client->TopDialog();
    }
    std::string TopTitle() {
        auto* top = WaitForDialog();
        return top ? ClientHarness::TitleOf(*top) : std::string("(no dialog)");
    }
    bool InputOn() { return Vornex::LevelManager::GetActiveEventSystem(); }
    void TapButton(engine::Button* button) {
        // A fatal assertion leaves only this helper. The test itself goes on after a null button.
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }

    // Declared before the client, so it is built first and destroyed last, and the client never
    // outlives the server it talks to.
    FakeGameServer server;
    std::unique_ptr<ClientHarness> client;
};

}  // namespace tarvik_test
