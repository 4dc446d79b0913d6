/*
 * Checks that a recorded request can be sent again by a client that knows nothing of the original
 * values, and that the day-change guard stops the right account calls. The replay test runs a
 * client built with values, keeps its raw body, and hands that body to a client made by the
 * factory. Tables are emptied before both runs, so equal rows afterwards must come from the
 * replies. The second test makes clients by name through the same factory and looks at which of
 * them reach the server.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/cafe/api/ChangeDressHttpClient.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/shop/api/SendAgeTypeHttpClient.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"
#include "tests/game/api/profile/ProfileClientsFixture.h"

namespace api_test {
namespace {

// Every client of these groups with tables and hooks, built with values; a replay of its body by
// the factory's client applies the same tables and runs the same hooks, with the fields at their
// defaults.
struct ReplayCase {
    // The key that ties a case together: it names the recorded calls, the factory's client and the
    // request url.
    const char* api;
    MakeClient make;
    const char* table;  // a table the reply fills
    // The parameter of the event the replayed client sends (its fields at their defaults).
    std::optional<std::string> replayedEvent = std::nullopt;
};

// Each case makes two calls: first the client built with values, then its body through the
// factory's client. The hooks of the second see default fields, so an event may carry another
// parameter than the first time, or not be sent at all.
TEST_F(ProfileClients, EachReplaysItsRecordedBodyWithTheSameTablesAndHooks) {
    const ReplayCase cases[] = {
        {"ChangeName", [] { return std::make_shared<Tarvik::ChangeNameHttpClient>("再送"); },
         "userBasicInfo"},
        {"ChangeDress", [] { return std::make_shared<Tarvik::ChangeDressHttpClient>(70002); },
         "userBasicInfo"},
        {"SetProfileSex", [] { return std::make_shared<Tarvik::SetProfileSexHttpClient>(1); },
         "userBasicInfo"},
        {"SetProfileSymbol",
         [] { return std::make_shared<Tarvik::SetProfileSymbolHttpClient>(60102); },
         "userBasicInfo"},  // the replayed client's symbol is 0: no event
        {"SetProfileBirthday",
         [] { return std::make_shared<Tarvik::SetProfileBirthdayHttpClient>("0405"); },
         "userBasicInfo"},
        {"SetProfileFavoriteChara",
         [] { return std::make_shared<Tarvik::SetProfileFavoriteCharaHttpClient>(1001); },
         "userBasicInfo"},
        {"SendAgeType", [] { return std::make_shared<Tarvik::SendAgeTypeHttpClient>(3); },
         "userBasicInfo"},
        {"GetUserData", [] { return std::make_shared<Tarvik::GetUserDataHttpClient>(); },
         "userItem"},
        {"ProgressTutorial",
         [] { return std::make_shared<Tarvik::ProgressTutorialHttpClient>(105); }, "userBasicInfo",
         "0"},
        {"ExecuteMigration",
         [] {
             // The password holds form-encoding signs, a space inside, kana and a space at the
             // end. A replay that decoded and encoded the body again could alter any of these.
             return std::make_shared<Tarvik::ExecuteMigrationHttpClient>("MIGRATE0002",
                                                                         "p+&%= かな ", 2);
         },
         "userItem"},
        // Last: a login counts again on the server.
        {"Login", [] { return std::make_shared<Tarvik::LoginHttpClient>("ad"); }, "userItem", ""},
    };
    // A transfer binds its account once; here the server answers every call alike.
    const engine::JsonDict moved = server.World("other-device-uuid-0002");
    server.Handle("ExecuteMigration", [moved](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        engine::JsonDict result = *moved.At("tables").AsDict();
        // The transfer's reply carries the new uuid next to the tables, so it is added to the
        // table dictionary itself.
        result.Set("uuid", "moved-uuid");
        reply.result = result;
        return reply;
    });
    // Empties the two tables that the cases name in their table field. Without this, rows left by
    // an earlier call could make the comparison pass.
    auto clearTables = [] {
        Tarvik::UserBasicInfoRepository::DeleteAll();
        Tarvik::UserItemRepository::DeleteAll();
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.api);
        clearTables();
        RunToEnd(c.make());
        // The rows, both counts and the body are all taken before the replay, which adds to the
        // same records.
        const std::string saved = Tarvik::UserReplyKeyRegistry::Find(c.table)->RowsJson();
        const std::size_t levels = Offerwall().CallsOf("SetUserLevel").size();
        const std::size_t events = Tarvik::OfferwallHelper::SentEvents().size();
        const std::string body = server.CallsOf(c.api).back().rawBody;
        // Cleared again, so that the rows compared below are those the replay's reply wrote.
        clearTables();

        // Made from the name alone, so its fields have their defaults: the tutorial client was
        // built with 105, but its replay reports "0".
        auto replayed = Tarvik::HttpClientFactory::Create(std::string(c.api));
        ASSERT_TRUE(replayed);
        // This form of CallAPI takes the url and the finished body, so the request does not depend
        // on the client's empty fields.
        auto wait = Tarvik::ApiCallWait::Start(
            replayed->CallAPI(Tarvik::RequestEnvelope::Url(c.api), body));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        Settle();
        ASSERT_FALSE(wait->IsFailed());
        // The body must go out again exactly as it was recorded, character for character.
        EXPECT_EQ(server.CallsOf(c.api).back().rawBody, body);
        EXPECT_EQ(Tarvik::UserReplyKeyRegistry::Find(c.table)->RowsJson(), saved);
        // One more than before: the replay runs the level hook once, just as a normal call does.
        EXPECT_EQ(Offerwall().CallsOf("SetUserLevel").size(), levels + 1);
        const auto& sent = Tarvik::OfferwallHelper::SentEvents();
        // This asks whether an event is expected, not whether its text is empty. Login expects ""
        // and so counts as one event, while a case without a value expects none.
        ASSERT_EQ(sent.size(), events + (c.replayedEvent ? 1 : 0));
        if (c.replayedEvent) {
            EXPECT_EQ(sent.back().parameters, std::vector<std::string>{*c.replayedEvent});
        }
    }
}

// After a day change the guarded clients fail before sending; the exempt ones go out.
TEST_F(ProfileClients, AfterADayChangeOnlyTheExemptAccountClientsAreSent) {
    // Two hours apart on one date, yet across the game's change of day, so the guard is active for
    // the whole loop.
    Tarvik::LocalUserRepository::SaveLoginTime(Vornex::DateTime(2024, 5, 10, 3));
    Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 5));
    // Five of the sixteen names below. The other eleven must fail on the device.
    const std::vector<std::string> exempt = {"GetUniqueId", "GetUserData", "Launch", "Login",
                                             "ExecuteMigration"};
    const std::vector<std::string> account = {"GetUniqueId",
                                              "GetUpdatedInfo",
                                              "GetUserData",
                                              "Launch",
                                              "Login",
                                              "ProgressTutorial",
                                              "ChangeDress",
                                              "ChangeName",
                                              "SendAgeType",
                                              "SetProfileBirthday",
                                              "SetProfileFavoriteChara",
                                              "SetProfileSex",
                                              "SetProfileSymbol",
                                              "ExecuteMigration",
                                              "GetMigrationUserInfo",
                                              "IssueMigrationPass"};
    for (const std::string& api : account) {
        SCOPED_TRACE(api);
        // The clients have default fields, which is enough here because the guard decides before
        // the server sees any values.
        auto c = Tarvik::HttpClientFactory::Create(api);
        ASSERT_TRUE(c);
        auto wait = Tarvik::ApiCallWait::Start(c->CallAPI(false));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        const bool goesOut = std::find(exempt.begin(), exempt.end(), api) != exempt.end();
        // Each name appears once in the list, so the server's whole count can be compared with no
        // starting count. For an exempt client only the sending is checked; its call may succeed
        // or fail.
        EXPECT_EQ(server.CallsOf(api).size(), goesOut ? 1u : 0u);
        if (!goesOut) {
            ASSERT_TRUE(wait->IsFailed());
            try {
                // The wait keeps the failure as an exception pointer, and throwing it again is the
                // way to read its result code. Another exception type would pass this catch and
                // fail the test.
                std::rethrow_exception(wait->Error());
            } catch (const Tarvik::TarvikException& e) {
                EXPECT_EQ(e.ResultCode(), Tarvik::ResultCodeType::SessionTimeout);
            }
        }
        // Dialogs are closed and given frames to go away, so the next client does not start
        // underneath one.
        for (auto* dialog : client.OpenDialogs()) dialog->Dismiss();
        client.StepFrames(30);
    }
}

}  // namespace
}  // namespace api_test
