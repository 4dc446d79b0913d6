/*
 * Runs single API clients against the fake game server and checks what follows a reply: saved
 * rows, the stamina clock, events and cohorts sent to the offerwall SDK, and the record of the
 * last call. Run starts a client, RunUntilDone lets the call finish, and the assertions then read
 * the repositories, the server's calls and the recording SDK. Where a case needs it, the world is
 * edited or a handler replaced before the call. Events depend on master rows, so a stage without
 * one sends none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/sdk/Sdk.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/battle_screen/api/GetBattleResultHttpClient.h"
#include "game/cafe/api/ShorteningSalesTimeHttpClient.h"
#include "game/cafe/api/StartSalesHttpClient.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/home/api/ReceivePresentHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "tests/game/api/GameplayFixture.h"
#include "tests/support/world/BattleHandlers.h"
#include "tests/support/world/WorldRows.h"

namespace api_test {
namespace {

using Longs = std::vector<std::int64_t>;
using Tarvik::CustomEventName;
using Tarvik::LocalLastApiRepository;
using Tarvik::OfferwallHelper;

class BattleAndEvents : public GameplayFixture {
protected:
    // Returns the arguments of each SetCohort call in the order made. The cast is to a reference,
    // so it throws std::bad_cast if the offerwall in place is not the recording one.
    static std::vector<std::vector<std::string>> Cohorts() {
        auto& sdk = dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
        std::vector<std::vector<std::string>> out;
        for (const auto& call : sdk.CallsOf("SetCohort")) out.push_back(call.args);
        return out;
    }
};

TEST_F(BattleAndEvents, AStartSpendsTheWorldsStaminaAndCountsTheStage) {
    auto outcome =
        Run(std::make_shared<Tarvik::StartBattleHttpClient>(std::int64_t{101}, 0, Longs{}));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    // Compared as text, so the order of the keys counts, and an empty item list must be sent as []
    // rather than left out.
    EXPECT_EQ(LastData("StartBattle"), R"({"StageId":101,"PartyNumber":0,"ItemId":[]})");
    // The fixture account had 40; the clock shows the server's 30 once the tables are saved.
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina(), 30);
    // The user row and the stamina clock are read separately, and both must show 30.
    EXPECT_EQ(Tarvik::StaminaManager::Current().Stamina(), 30);
    EXPECT_EQ(UserLevel(), 12);
    const auto& event = OfferwallHelper::SentEvents().back();
    EXPECT_EQ(event.name, CustomEventName::QuestBattleStartCount);
    EXPECT_EQ(event.parameters, (std::vector<std::string>{"Chapter", "Stage_101"}));
    EXPECT_TRUE(HasRow("userStage", 51));
}

TEST_F(BattleAndEvents, AFileThatFailsAfterTheCommitStillRunsTheHooksOnce) {
    const std::string folder = Vornex::SaveLocationConstants::UserData();
    // A plain file takes the folder's place, so saving user data beneath that path fails while the
    // reply itself is good.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "in the way";
    auto outcome = Run(std::make_shared<Tarvik::GetBattleResultHttpClient>(
        std::int64_t{101}, 500, 30000, Longs{}, std::vector<std::int32_t>{}));
    ASSERT_TRUE(RunUntilDone());
    Settle();
    EXPECT_EQ(outcome->successes, 1);
    // The rows stay as the server sent them, the hooks ran, the call is settled, not resent.
    EXPECT_EQ(Tarvik::UserBasicInfoRepository::GetCurrentUser()->Stamina(), 40);
    EXPECT_EQ(UserLevel(), 12);
    EXPECT_EQ(OfferwallHelper::SentEvents().back().name, CustomEventName::BattleClearCount);
    EXPECT_FALSE(Cohorts().empty());
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    // The failed save leaves this flag behind. The last-call record shows no failure, and the
    // server saw a single call.
    EXPECT_TRUE(Tarvik::LocalUserRepository::ShouldGetUserData());
    EXPECT_EQ(server.CallsOf("GetBattleResult").size(), 1u);
}

TEST_F(BattleAndEvents, TheResultReportsTheStoryProgress) {
    server.EditWorld([](engine::JsonDict& world) {
        // Has to be a reference: a copy would take the new row and leave the world as it was.
        auto& stages = *world.At("tables").AsDict()->At("userStage").AsList();
        stages.emplace_back(engine::JsonDict{{"id", 52}, {"stageId", 100109}, {"isCleared", true}});
        // The started battle names the same stage that the client reports below.
        world.Set(tarvik_test::kStartedBattleKey, engine::JsonDict{{"stageId", 100109}});
    });
    // Enemy ids and crush counts are parallel lists: enemy 3001 was crushed 3 times.
    Run(std::make_shared<Tarvik::GetBattleResultHttpClient>(std::int64_t{100109}, 1, 0, Longs{3001},
                                                            std::vector<std::int32_t>{3}));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(
        LastData("GetBattleResult"),
        R"({"StageId":100109,"GateHp":1,"ClearTime":0,"EnemyId":[3001],"EnemyCrushNum":[3]})");
    ASSERT_FALSE(Cohorts().empty());
    // The cohort text is a range of the story, not the single stage: 100109 gives episodes 5 to 9
    // of chapter 1. Several calls may be recorded, so the last one is compared.
    EXPECT_EQ(Cohorts().back(), (std::vector<std::string>{"1", "1章5話 〜 9話"}));
}

TEST_F(BattleAndEvents, CountedEventsFollowTheirMasterRows) {
    // Strengthening stops at the first character without a group row: 11 and 12 count, 99
    // and what follows do not.
    std::size_t before = EventCount();
    // 11 yields Blade, 99 has no group row and ends the walk, so 12 is not reached although it
    // would count by itself. That makes one event for three ids.
    Run(std::make_shared<Tarvik::StrengthenWeaponHttpClient>(Longs{11, 99, 12},
                                                             std::vector<std::int32_t>{2, 3, 4}));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(EventCount(), before + 1);
    EXPECT_EQ(OfferwallHelper::SentEvents().back().parameters, std::vector<std::string>{"Blade"});

    // A shortening of type 2 is three hours. The events follow the replies; whether the
    // server lets an outing start or shorten is the café's tests' concern.
    for (const char* api : {"StartSales", "ShorteningSalesTime"})
        server.Handle(api, [](const tarvik_test::FakeGameServer::Call&, engine::JsonDict& world) {
            // Answers with success and the two named tables whatever state the outing is in, so
            // the calls reach their events.
            return tarvik_test::world_rows::Ok(
                tarvik_test::world_rows::HeldTables(world, {"userBasicInfo", "userItem"}));
        });
    Run(std::make_shared<Tarvik::ShorteningSalesTimeHttpClient>(2));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(OfferwallHelper::SentEvents().back().name, CustomEventName::CafeSalesShortenCount);
    EXPECT_EQ(OfferwallHelper::SentEvents().back().parameters, std::vector<std::string>{"3時間"});

    // Gachas, sales places and shop offers by their kind's name, then their name.
    const std::pair<std::shared_ptr<Tarvik::TarvikHttpClient>, std::vector<std::string>> named[] = {
        {std::make_shared<Tarvik::DrawGachaHttpClient>(std::int64_t{10}, 1), {"Rare", "Gacha_10"}},
        {std::make_shared<Tarvik::StartSalesHttpClient>(std::int64_t{2}),
         {"HandshakeSession", "Place"}},
        {std::make_shared<Tarvik::BuyItemHttpClient>(std::int64_t{101}), {"Default", "Offer_101"}},
    };
    // Each call finishes before the next starts, so back() is its own event. A missing event fails
    // too, because back() would then still hold the previous call's different parameters.
    for (const auto& [c, parameters] : named) {
        SCOPED_TRACE(c->ApiName());
        Run(c);
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(OfferwallHelper::SentEvents().back().parameters, parameters);
    }

    // A stage without a master row counts nothing.
    before = EventCount();
    Run(std::make_shared<Tarvik::StartBattleHttpClient>(std::int64_t{777}, 0, Longs{}));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(EventCount(), before);
}

TEST_F(BattleAndEvents, PresentsReceivedFromTheWorldAndAGoneOneIsSilent) {
    // The world holds 61 but not 62. The call still succeeds, and the reply names 62 as not
    // received.
    auto outcome = Run(std::make_shared<Tarvik::ReceivePresentHttpClient>(Longs{61, 62}));
    ASSERT_TRUE(RunUntilDone());
    ASSERT_EQ(outcome->successes, 1);
    const auto& result = *outcome->last->Result()->Result();
    EXPECT_EQ(engine::Json::Write(result.At("notReceivePresentList")), R"([{"relationId":62}])");
    auto presents = Rows("userPresentBox");
    // Receiving marks the present's row and does not remove it.
    ASSERT_EQ(presents.size(), 1u);
    EXPECT_TRUE(presents[0].At("isReceived").AsBool());
    // Item 2001 held 5; the present held 3 of it.
    auto items = Rows("userItem");
    // Still one row: the 3 are added to the 5 already held instead of making a second row.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].At("quantity").AsInteger(), 8);

    // Received already: 28, no dialog, the caller's failure, nothing changed.
    outcome = Run(std::make_shared<Tarvik::ReceivePresentHttpClient>(Longs{61}));
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_TRUE(client.OpenDialogs().empty());
    // The server has judged the call, so it is not recorded as a failure to be resent.
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    EXPECT_EQ(Rows("userPresentBox").size(), 1u);
}

}  // namespace
}  // namespace api_test
