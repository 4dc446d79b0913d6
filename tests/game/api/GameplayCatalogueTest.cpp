/*
 * Runs the whole case list through four checks: a normal call, a call after the day has changed, a
 * replay from a stored body, and creation by name. The first and third answer with a row for every
 * known table, then compare tables, hooks and events with the case. Tables persist from one case
 * to the next within a test, so each case gets its own rank, which doubles as its row id and tells
 * its rows from earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "engine/json/Json.h"
#include "framework/time/ServerTime.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "tests/game/api/GameplayFixture.h"

namespace api_test {
namespace {

using Tarvik::HttpClientFactory;
using Tarvik::LocalLastApiRepository;
using Tarvik::OfferwallHelper;
using Tarvik::UserReplyKeyRegistry;

class GameplayCatalogue : public GameplayFixture {
protected:
    static bool Takes(const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // The account row keeps id 1 in every reply, so only its rank shows whether this reply was
    // applied; -1 matches no case's rank.
    static std::int64_t AccountRank() {
        auto user = Tarvik::UserBasicInfoRepository::FindById(1);
        return user ? user->Rank() : -1;
    }
    // An earlier case may have removed entry 71, so it is put back before each call; otherwise its
    // absence would prove nothing.
    static void HoldStorageEntry() {
        if (!Tarvik::UserStorageRepository::FindById(71))
            Tarvik::UserStorageRepository::Insert(engine::JsonDict{{"id", 71}, {"characterId", 1}});
    }
    // What one applied reply of the case left: its own tables took the case's rows (id and
    // rank `rank`), no other did.
    void ExpectTablesOf(const ClientCase& c, int rank) {
        for (const std::string& key : UserReplyKeyRegistry::Keys()) {
            SCOPED_TRACE(key);
            if (key == "userBasicInfo")
                EXPECT_EQ(AccountRank() == rank, Takes(c.keys, key));
            else
                EXPECT_EQ(HasRow(key, rank), Takes(c.keys, key));
        }
        // Every reply lists 71 under "deleted", so the entry must vanish for cases with removals
        // and survive for the rest.
        EXPECT_EQ(Tarvik::UserStorageRepository::FindById(71) == nullptr, !c.removals.empty());
    }
};

TEST_F(GameplayCatalogue, EachClientPostsItsKeysFillsItsTablesAndRunsItsHooks) {
    // Raised before use: the first case gets rank 101 and stamina 51, the second 102 and 52.
    int rank = 100;
    for (const ClientCase& c : GameplayCases()) {
        SCOPED_TRACE(c.api);
        ++rank;
        HoldStorageEntry();
        AnswerEveryKey(c.api, rank, rank - 50);
        // Events and level accumulate over the loop, so both are read before the call and compared
        // afterwards.
        const std::size_t events = EventCount();
        const auto level = UserLevel();
        auto client = c.make();
        EXPECT_EQ(client->ApiName(), c.api);
        auto outcome = Run(client);
        ASSERT_TRUE(RunUntilDone());
        Settle();
        ASSERT_EQ(outcome->successes, 1);
        EXPECT_EQ(LastData(c.api), c.data);
        ExpectTablesOf(c, rank);
        if (c.hooks == Hooks::StaminaAndLevel) {
            EXPECT_EQ(UserLevel(), rank);
            EXPECT_EQ(Tarvik::StaminaManager::Current().Stamina(), rank - 50);
        } else {
            // Without the hook, the last level reported by an earlier case must still stand.
            EXPECT_EQ(UserLevel(), level);
        }
        EXPECT_EQ(EventCount() - events, static_cast<std::size_t>(c.events));
        // Recorded unless never recorded: the record is settled by the success.
        EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
        EXPECT_EQ(client->IsExcludeLastApiList(),
                  c.api == "DrawGacha" || c.api == "BuyGem" || c.api == "GetNoticeList");
        EXPECT_TRUE(InputOn());
    }
}

// A client that is not exempt must show the dialog before anything is posted; pressing its first
// button then ends the call as one failure and one return to the title.
TEST_F(GameplayCatalogue, AfterTheDayChangeOnlyTheExemptClientsGoOut) {
    for (const ClientCase& c : GameplayCases()) {
        SCOPED_TRACE(c.api);
        // The last login was before yesterday's rollover, whatever the replies re-base to.
        Tarvik::LocalUserRepository::SaveLoginTime(Vornex::DateTime(2024, 5, 9, 3));
        Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 12));
        // Counted afresh for each case, so the later check for 1 covers this case alone.
        wentToTitle = 0;
        auto outcome = Run(c.make());
        if (c.exempt) {
            ASSERT_TRUE(RunUntilDone());
            EXPECT_EQ(outcome->successes, 1);
            EXPECT_EQ(server.CallsOf(c.api).size(), 1u);
            // The loading indicator hides some frames later; until then it takes the taps.
            client.StepFrames(Tarvik::LoadingManager::kHideDelayFrames + 2);
            continue;
        }
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), "日付変更");
        EXPECT_TRUE(server.CallsOf(c.api).empty());
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_EQ(wentToTitle, 1);
        EXPECT_TRUE(InputOn());
    }
}

TEST_F(GameplayCatalogue, EachReplayAppliesItsTablesAndCountsNothing) {
    int rank = 200;
    for (const ClientCase& c : GameplayCases()) {
        SCOPED_TRACE(c.api);
        ++rank;
        HoldStorageEntry();
        AnswerEveryKey(c.api, rank, rank - 150);
        const std::size_t events = EventCount();
        // The body as the first attempt stored it.
        const engine::JsonValue data = engine::Json::Parse(c.data);
        // The body is built apart from the client, which is created from its name alone, so the
        // posted bytes must equal this text exactly.
        const std::string body =
            Tarvik::RequestEnvelope::Body(Tarvik::RequestEnvelope::Build(*data.AsDict(), false));
        auto replayed = HttpClientFactory::Create(c.api);
        ASSERT_TRUE(replayed);
        auto wait = Tarvik::ApiCallWait::Start(
            replayed->CallAPI(Tarvik::RequestEnvelope::Url(c.api), body));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        Settle();
        ASSERT_FALSE(wait->IsFailed());
        EXPECT_EQ(server.CallsOf(c.api).back().rawBody, body);
        ExpectTablesOf(c, rank);
        if (c.hooks == Hooks::StaminaAndLevel) {
            EXPECT_EQ(UserLevel(), rank);
        }
        // The replayed client holds no request values: no counted event finds its row.
        EXPECT_EQ(EventCount(), events);
    }
}

TEST_F(GameplayCatalogue, TheFactoryMakesEachClientOfItsExactName) {
    for (const ClientCase& c : GameplayCases()) {
        SCOPED_TRACE(c.api);
        auto made = HttpClientFactory::Create(c.api);
        ASSERT_TRUE(made);
        auto again = c.make();
        // Through these references typeid reports the concrete client class, not the pointers'
        // declared type.
        const auto& first = *made;
        const auto& second = *again;
        EXPECT_EQ(typeid(first), typeid(second));
        // Lookup is exact: for "StartBattle", both "startBattle" and "StartBattle " must give
        // null.
        std::string lower = c.api;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        EXPECT_EQ(HttpClientFactory::Create(lower), nullptr);
        EXPECT_EQ(HttpClientFactory::Create(c.api + " "), nullptr);
    }
    EXPECT_EQ(HttpClientFactory::Create(std::string()), nullptr);
    EXPECT_EQ(HttpClientFactory::Create(std::nullopt), nullptr);
    // Every catalogue name that has a client makes one of its own API.
    for (const std::string& api : HttpClientFactory::Names()) {
        auto made = HttpClientFactory::Create(api);
        if (made) {
            EXPECT_EQ(made->ApiName(), api);
        }
    }
}

}  // namespace
}  // namespace api_test
