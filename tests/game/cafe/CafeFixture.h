// The café screens over the client harness and the fake game server: the fixture world's
// café, item and character masters, the account's tables, the server clock kept with the
// client's, and waits for screens and dialogs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/sdk/LocalNotificationSdk.h"
#include "engine/sdk/Sdk.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCafeStaffRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/support/ClientHarness.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

class CafeFixture : public ::testing::Test {
protected:
    static inline const Vornex::DateTime kNow{2024, 5, 10, 12, 0, 0};
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    // The café before an outing, at level 2 with 120 experience (the fixture world's account
    // has an ended one, which the result's own tests settle).
    void SetUp() override {
        server.EditWorld([this](engine::JsonDict& world) {
            engine::JsonDict& account = Account(world);
            account.Set("salesPlaceId", 0);
            account.Set("salesLevel", 2);
            account.Set("salesExperience", 120);
            account.Erase("salesEndTime");
        });
        StartClient();
        // The places the result's fixture rows add (1, 2, 11, 21) stay out of these lists.
        for (std::int64_t place : {1, 2, 11, 21})
            Tarvik::MasterCafeStaffSalesPlaceRepository::DeleteById(place);
    }
    void TearDown() override {
        if (client) Vornex::ServerTime::Reset();
        client.reset();
    }

    void StartClient() {
        client.reset();
        client = std::make_unique<ClientHarness>();
        Vornex::ServerTime::Reset();
        Vornex::ServerTime::Initialize(kNow);
        server.SetClock(kNow);
        client->StartAt("Home");
        Tarvik::ApiManager::OverrideBaseUrl(server.BaseUrl());
        Tarvik::MasterItemRepository::Insert(Rows(MasterRows("Item")));
        Tarvik::MasterCafeStaffRepository::Insert(Rows(MasterRows("CafeStaff")));
        Tarvik::MasterCafeStaffSalesPlaceRepository::Insert(
            Rows(MasterRows("CafeStaffSalesPlace")));
        Tarvik::MasterCafeStaffSalesRewardRepository::Insert(
            Rows(MasterRows("CafeStaffSalesReward")));
        Tarvik::MasterCharacterRepository::Insert(Rows(MasterRows("Character")));
        Tarvik::MasterCharacterCategoryRepository::Insert(Rows(MasterRows("CharacterCategory")));
        LoadAccount();
        if (auto user = Tarvik::UserBasicInfoRepository::GetCurrentUser())
            Tarvik::LocalUserRepository::SaveLastRank(user->Rank());
    }
    // The client's tables as the server holds them now.
    void LoadAccount() {
        engine::JsonDict world = server.World();
        auto table = [&](const char* key) {
            auto* rows = world.Find("tables")->AsDict()->Find(key);
            return rows && rows->IsList() ? *rows->AsList() : engine::JsonList{};
        };
        for (auto& row : table("userBasicInfo"))
            Tarvik::UserBasicInfoRepository::UpdateById(row.AsDict());
        for (auto& row : table("userItem")) Tarvik::UserItemRepository::UpdateById(row.AsDict());
        for (auto& row : table("userStage")) Tarvik::UserStageRepository::UpdateById(row.AsDict());
        for (auto& row : table("userCharacter"))
            Tarvik::UserCharacterRepository::UpdateById(row.AsDict());
        for (auto& row : table("userCharacterGroup"))
            Tarvik::UserCharacterGroupRepository::UpdateById(row.AsDict());
    }
    engine::JsonDict& Account(engine::JsonDict& world) { return *world_rows::AccountRow(world); }
    // An outing at the place ending that many seconds from the client's clock now (on the
    // server and in the client's tables).
    void SetOuting(std::int64_t placeId, double secondsLeft) {
        // The client's clock on a whole second, as the texts of the server's times are.
        const Vornex::DateTime now = Vornex::ServerTime::Now();
        Vornex::ServerTime::Initialize(
            Vornex::DateTime::FromTicks(now.Ticks() - now.Ticks() % kTicksPerSecond));
        const Vornex::DateTime end = Vornex::ServerTime::Now().AddSeconds(secondsLeft);
        server.EditWorld([&](engine::JsonDict& world) {
            Account(world).Set("salesPlaceId", placeId);
            Account(world).Set("salesEndTime", FakeGameServer::ClockText(end));
        });
        LoadAccount();
    }
    void SetAccountText(const char* column, const std::string& text) {
        server.EditWorld([&](engine::JsonDict& world) { Account(world).Set(column, text); });
        LoadAccount();
    }
    void SetAccount(const char* column, std::int64_t value) {
        server.EditWorld([&](engine::JsonDict& world) { Account(world).Set(column, value); });
        LoadAccount();
    }
    void SetItem(std::int64_t itemId, std::int64_t quantity) {
        server.EditWorld([&](engine::JsonDict& world) {
            auto& rows = world_rows::Rows(world, "userItem");
            if (engine::JsonDict* row = world_rows::FindRow(rows, "itemId", itemId))
                row->Set("quantity", quantity);
            else
                rows.emplace_back(engine::JsonDict{{"id", itemId},
                                                   {"userId", 100001},
                                                   {"itemId", itemId},
                                                   {"quantity", quantity},
                                                   {"enable", true}});
        });
        LoadAccount();
    }
    std::int64_t ServerAccount(const char* column) {
        engine::JsonDict world = server.World();
        return world_rows::Int(Account(world), column);
    }
    std::int64_t ServerItem(std::int64_t itemId) {
        engine::JsonDict world = server.World();
        engine::JsonDict* row =
            world_rows::FindRow(world_rows::Rows(world, "userItem"), "itemId", itemId);
        return row ? world_rows::Int(*row, "quantity") : 0;
    }
    // Seconds from the client's clock to the server's outing end.
    double ServerSecondsLeft() {
        engine::JsonDict world = server.World();
        auto end = world_rows::Date(Account(world), "salesEndTime");
        return end ? static_cast<double>(end->TicksSince(Vornex::ServerTime::Now())) /
                         kTicksPerSecond
                   : -1e9;
    }
    // The server's next reply stamped with the client's clock, so a reply does not move it.
    void KeepServerClock() { server.SetClock(Vornex::ServerTime::Now()); }
    // Moves the virtual clock on by whole seconds, a frame at a time of at most a second.
    void Advance(double seconds) {
        while (seconds > 0) {
            const double step = std::min(1.0, seconds);
            client->Runtime().Step(static_cast<float>(step));
            seconds -= step;
        }
    }
    static engine::JsonListPtr Rows(engine::JsonList rows) {
        return std::make_shared<engine::JsonList>(std::move(rows));
    }
    bool Settled() { return !Vornex::LevelManager::IsTransitioningLevel(); }
    bool OnScreen(const std::string& screen, int frames = 3000) {
        const bool reached = client->RunUntil(
            [&] { return client->CurrentScreen() == screen && Settled(); }, frames);
        if (!reached) ADD_FAILURE() << "on " << client->CurrentScreen() << ", not " << screen;
        return reached;
    }
    // Pushes a main screen over the one shown, as its opener does.
    bool Push(Tarvik::LevelState state) {
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(state), true);
        return OnScreen(std::string(Tarvik::ToString(state)));
    }
    template <class P>
    P* Presenter() {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // The presenter on any main or sub level of the stack.
    template <class P>
    P* Anywhere() {
        for (P* p : engine::FindObjectsOfType<P>()) return p;
        return nullptr;
    }
    Vornex::AlertDialog* WaitForDialog(int frames = 3000) {
        client->RunUntil([&] { return client->TopDialog() != nullptr; }, frames);
        client->StepFrames(2);
        return client->TopDialog();
    }
    std::string TopTitle() {
        auto* top = WaitForDialog();
        return top ? ClientHarness::TitleOf(*top) : std::string("(no dialog)");
    }
    std::string TopMessage() {
        auto* top = client->TopDialog();
        return top ? ClientHarness::MessageOf(*top) : std::string("(no dialog)");
    }
    // Presses a button of the top dialog and waits until it is gone.
    void Answer(int buttonId) {
        ASSERT_NE(WaitForDialog(), nullptr);
        Vornex::AlertDialog* top = client->TopDialog();
        ASSERT_TRUE(client->PressDialogButton(buttonId));
        client->RunUntil([&] { return client->TopDialog() != top; }, 600);
        // Its closing blocker takes taps until it has gone.
        client->RunUntil([&] { return !client->AnyDialogOnScreen() || client->TopDialog(); }, 600);
        client->StepFrames(2);
    }
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }
    int EventCount(Tarvik::CustomEventName name) {
        int n = 0;
        for (const auto& e : Tarvik::OfferwallHelper::SentEvents())
            if (e.name == name) ++n;
        return n;
    }
    static engine::RecordingLocalNotificationSdk& Reminders() {
        return dynamic_cast<engine::RecordingLocalNotificationSdk&>(
            engine::Sdk::LocalNotification());
    }
    int Sent(const std::string& api) { return static_cast<int>(server.CallsOf(api).size()); }

    FakeGameServer server;
    std::unique_ptr<ClientHarness> client;
};

}  // namespace tarvik_test
