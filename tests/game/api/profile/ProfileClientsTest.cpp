#include <gtest/gtest.h>

#include <functional>

#include "engine/sdk/Sdk.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/migration/ExecuteMigrationHttpClient.h"
#include "game/api/profile/ChangeDressHttpClient.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SendAgeTypeHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/api/profile/SetProfileSymbolHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/api/session/ProgressTutorialHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/presenter/LoadingManager.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::TarvikHttpClient;
using MakeClient = std::function<std::shared_ptr<TarvikHttpClient>()>;

class ProfileClients : public ApiFixture {
protected:
    ProfileClients() {
        engine::Sdk::ResetToRecording();
        Tarvik::MasterItemRepository::Insert(engine::JsonDict{{"id", 7001}, {"name", "陰陽の印"}});
        Tarvik::MasterCharacterRepository::Insert(
            engine::JsonDict{{"id", 1001}, {"name", "童子切"}, {"typeId", 1}});
    }
    void RunToEnd(const std::shared_ptr<TarvikHttpClient>& c) {
        Run(c);
        ASSERT_TRUE(RunUntilDone());
        Settle();
    }
    static engine::RecordingOfferwallSdk& Offerwall() {
        return dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
    }
    static engine::JsonDict AccountRow() {
        auto rows = Rows("userBasicInfo");
        return rows.empty() ? engine::JsonDict{} : rows.back();
    }
};

struct ProfileCase {
    const char* api;
    MakeClient make;
    const char* requestJson;  // the Data object as sent
    const char* column;       // the account row's column the server changed
    engine::JsonValue value;
};

TEST_F(ProfileClients, EachSendsItsValueTypedAndSavesTheChangedRow) {
    const std::string name = " a+b&c%d=e 陰陽師ｶﾅ ";
    const ProfileCase cases[] = {
        {"ChangeName", [&] { return std::make_shared<Tarvik::ChangeNameHttpClient>(name); },
         R"({"Name":" a+b&c%d=e 陰陽師ｶﾅ "})", "name", name},
        {"ChangeDress", [] { return std::make_shared<Tarvik::ChangeDressHttpClient>(90000000001); },
         R"({"ItemId":90000000001})", "selectDressId", 90000000001},
        {"SetProfileSex", [] { return std::make_shared<Tarvik::SetProfileSexHttpClient>(2); },
         R"({"Sex":2})", "sex", 2},
        {"SetProfileSymbol",
         [] { return std::make_shared<Tarvik::SetProfileSymbolHttpClient>(7001); },
         R"({"Symbol":7001})", "symbol", 7001},
        {"SetProfileBirthday",
         [] { return std::make_shared<Tarvik::SetProfileBirthdayHttpClient>("0309"); },
         R"({"Birthday":"0309"})", "birthday", "0309"},
        {"SetProfileFavoriteChara",
         [] { return std::make_shared<Tarvik::SetProfileFavoriteCharaHttpClient>(1001); },
         R"({"FavoriteCharaId":1001})", "favoriteCharaId", 1001},
        {"SendAgeType", [] { return std::make_shared<Tarvik::SendAgeTypeHttpClient>(1); },
         R"({"AgeType":1})", "ageGroup", 1},
    };
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.api);
        RunToEnd(c.make());
        auto calls = server.CallsOf(c.api);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(engine::Json::Write(engine::JsonValue(calls[0].Data())), c.requestJson);
        EXPECT_EQ(AccountRow().At(c.column), c.value);
        EXPECT_FALSE(Tarvik::LocalLastApiRepository::IsLastApiFailure());
        EXPECT_EQ(Tarvik::LocalLastApiRepository::GetLastApi()->Api(), c.api);
    }
    // The hooks read the saved row (gender, age) or the client's value (symbol, favourite).
    EXPECT_EQ(Offerwall().CallsOf("SetCohort"),
              (std::vector<engine::SdkCall>{{"SetCohort", {"2", "女性"}},
                                            {"SetCohort", {"3", "15歳以下"}}}));
    EXPECT_EQ(Offerwall().CallsOf("SetUserLevel").size(), 7u);
    const auto& events = Tarvik::OfferwallHelper::SentEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, Tarvik::CustomEventName::UserInfoSymbolName);
    EXPECT_EQ(events[0].parameters, std::vector<std::string>{"陰陽の印"});
    EXPECT_EQ(events[1].name, Tarvik::CustomEventName::UserInfoFavoriteCharacterChangeCount);
    EXPECT_EQ(events[1].parameters, std::vector<std::string>{"童子切"});
}

TEST_F(ProfileClients, ABirthdayReplyWithoutVoicesStillWritesTheVoiceTable) {
    RunToEnd(std::make_shared<Tarvik::SetProfileBirthdayHttpClient>("1224"));
    EXPECT_EQ(AccountRow().At("birthday").AsString(), "1224");
    EXPECT_TRUE(Rows("userCharacterVoice").empty());
}

// Input locked while in flight, no indicator; back when the call ends, however it ends.
TEST_F(ProfileClients, NameAndSexLockInputInFlightAndReleaseItAtTheEnd) {
    const MakeClient locking[] = {
        [] { return std::make_shared<Tarvik::ChangeNameHttpClient>("名前"); },
        [] { return std::make_shared<Tarvik::SetProfileSexHttpClient>(1); },
    };
    for (const MakeClient& make : locking) {
        const std::string api = make()->ApiName();
        SCOPED_TRACE(api);
        // Success, held in flight first.
        server.InjectFault(api, {Kind::Hold});
        const std::size_t sent = server.CallsOf(api).size();
        auto outcome = Run(make());
        client.RunUntil([&] { return server.CallsOf(api).size() > sent; }, 400000);
        client.StepFrames(5);
        EXPECT_FALSE(InputOn());
        EXPECT_FALSE(Tarvik::LoadingManager::IsShow());
        server.ReleaseHeld();
        ASSERT_TRUE(RunUntilDone());
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(outcome->successes, 1);
        // A result code.
        server.InjectFault(api, {Kind::ResultCode, 19});
        outcome = Run(make());
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_TRUE(InputOn());
        ASSERT_TRUE(client.TopDialog());
        client.TopDialog()->Dismiss();
        client.StepFrames(30);
        // A timeout: input back for the retry dialog.
        server.InjectFault(api, {Kind::Hold});
        Tarvik::ApiManager::SetTimeout(60);
        outcome = Run(make());
        Vornex::AlertDialog* dialog = WaitForDialog();
        client.RunUntil([&] { return server.CallsOf(api).size() > sent + 2; }, 400000);
        Tarvik::ApiManager::SetTimeout(kPatientSeconds);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), "リトライ");
        EXPECT_TRUE(InputOn());
        server.ReleaseHeld();
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        Settle();
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(outcome->successes, 1);
    }
    // Refused by the day-change guard before anything is sent.
    Tarvik::LocalUserRepository::SaveLoginTime(Vornex::DateTime(2024, 5, 10, 3));
    Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 5));
    Tarvik::UserBasicInfoRepository::DeleteAll();
    for (const MakeClient& make : locking) {
        auto c = make();
        const std::size_t sent = server.CallsOf(c->ApiName()).size();
        auto outcome = Run(c);
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(outcome->failures, 1);
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(server.CallsOf(c->ApiName()).size(), sent);
    }
}

// Every client of these groups with tables and hooks, built with values; a replay of its body by
// the factory's client applies the same tables and runs the same hooks, with the fields at their
// defaults.
struct ReplayCase {
    const char* api;
    MakeClient make;
    const char* table;  // a table the reply fills
    // The parameter of the event the replayed client sends (its fields at their defaults).
    std::optional<std::string> replayedEvent = std::nullopt;
};

TEST_F(ProfileClients, EachReplaysItsRecordedBodyWithTheSameTablesAndHooks) {
    const ReplayCase cases[] = {
        {"ChangeName", [] { return std::make_shared<Tarvik::ChangeNameHttpClient>("再送"); },
         "userBasicInfo"},
        {"ChangeDress", [] { return std::make_shared<Tarvik::ChangeDressHttpClient>(3); },
         "userBasicInfo"},
        {"SetProfileSex", [] { return std::make_shared<Tarvik::SetProfileSexHttpClient>(1); },
         "userBasicInfo"},
        {"SetProfileSymbol",
         [] { return std::make_shared<Tarvik::SetProfileSymbolHttpClient>(7001); },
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
        result.Set("uuid", "moved-uuid");
        reply.result = result;
        return reply;
    });
    auto clearTables = [] {
        Tarvik::UserBasicInfoRepository::DeleteAll();
        Tarvik::UserItemRepository::DeleteAll();
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.api);
        clearTables();
        RunToEnd(c.make());
        const std::string saved = Tarvik::UserReplyKeyRegistry::Find(c.table)->RowsJson();
        const std::size_t levels = Offerwall().CallsOf("SetUserLevel").size();
        const std::size_t events = Tarvik::OfferwallHelper::SentEvents().size();
        const std::string body = server.CallsOf(c.api).back().rawBody;
        clearTables();

        auto replayed = Tarvik::HttpClientFactory::Create(std::string(c.api));
        ASSERT_TRUE(replayed);
        auto wait = Tarvik::ApiCallWait::Start(
            replayed->CallAPI(Tarvik::RequestEnvelope::Url(c.api), body));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        Settle();
        ASSERT_FALSE(wait->IsFailed());
        EXPECT_EQ(server.CallsOf(c.api).back().rawBody, body);
        EXPECT_EQ(Tarvik::UserReplyKeyRegistry::Find(c.table)->RowsJson(), saved);
        EXPECT_EQ(Offerwall().CallsOf("SetUserLevel").size(), levels + 1);
        const auto& sent = Tarvik::OfferwallHelper::SentEvents();
        ASSERT_EQ(sent.size(), events + (c.replayedEvent ? 1 : 0));
        if (c.replayedEvent) {
            EXPECT_EQ(sent.back().parameters, std::vector<std::string>{*c.replayedEvent});
        }
    }
}

// After a day change the guarded clients fail before sending; the exempt ones go out.
TEST_F(ProfileClients, AfterADayChangeOnlyTheExemptAccountClientsAreSent) {
    Tarvik::LocalUserRepository::SaveLoginTime(Vornex::DateTime(2024, 5, 10, 3));
    Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 5));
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
        auto c = Tarvik::HttpClientFactory::Create(api);
        ASSERT_TRUE(c);
        auto wait = Tarvik::ApiCallWait::Start(c->CallAPI(false));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        const bool goesOut = std::find(exempt.begin(), exempt.end(), api) != exempt.end();
        EXPECT_EQ(server.CallsOf(api).size(), goesOut ? 1u : 0u);
        if (!goesOut) {
            ASSERT_TRUE(wait->IsFailed());
            try {
                std::rethrow_exception(wait->Error());
            } catch (const Tarvik::TarvikException& e) {
                EXPECT_EQ(e.ResultCode(), Tarvik::ResultCodeType::SessionTimeout);
            }
        }
        for (auto* dialog : client.OpenDialogs()) dialog->Dismiss();
        client.StepFrames(30);
    }
}

}  // namespace
}  // namespace api_test
