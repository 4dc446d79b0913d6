/*
 * Drives API calls against the fake server while it delays, drops, garbles or refuses replies, and
 * checks what the device and the server are left holding. A test installs its handler, injects a
 * fault where it needs one, starts the call, then steps the client until a dialog opens or the
 * call ends. Calls started through Run go on past the dialog once its button is pressed, while
 * calls started directly from CallAPI show a single attempt. Results are read from three sides:
 * the client's tables, clock, session and last-API record, the server's counts per API, and the
 * callbacks and hooks that ran.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/json/Json.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/api/HttpClientFactory.h"
#include "game/api/RequestEnvelope.h"
#include "tests/game/api/ApiFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::HttpClientFactory;
using Tarvik::LocalLastApiRepository;

constexpr const char* kRetryTitle = "リトライ";
constexpr const char* kRetryText = "通信に失敗しました\nネットワーク環境を確認してください";

struct FaultCase {
    const char* what;
    Kind kind;
    // The result code the injected fault carries, such as 18 for the stamina message; 0 in the
    // cases that expect no code.
    int code;
    bool retried;  // the retry dialog, then the retry succeeds; else the code's dialog
    std::string title;
    std::string message;
    // Whether closing the dialog must call the go-to-title hook, which the fixture counts in
    // wentToTitle.
    bool toTitle;
};

// Gives every API the same visible effect, one more of the first item, so that a call applied
// twice or not at all shows up as a wrong quantity on either side.
class FaultInjection : public ApiFixture {
protected:
    // The API adds one to the first item each time the server applies it.
    void ServeItems(const std::string& api) {
        server.Handle(api, [](const auto&, engine::JsonDict& world) {
            auto& rows = *world.At("tables").AsDict()->At("userItem").AsList();
            auto& row = *rows[0].AsDict();
            row.Set("quantity", row.At("quantity").AsInteger() + 1);
            tarvik_test::FakeGameServer::Reply reply;
            // The row is copied into the reply after the increment, through the same world entry
            // that row refers to, so the client receives the new quantity: 5 in the world becomes
            // 6 in both places.
            reply.result = engine::JsonDict{{"userItem", engine::JsonList{rows[0]}}};
            return reply;
        });
    }
    // Reads the quantity from the server's world, to be compared with the device's own copy from
    // Quantity.
    std::int64_t ServerQuantity() const {
        auto world = server.World();
        return world.At("tables")
            .AsDict()
            ->At("userItem")
            .AsList()
            ->at(0)
            .AsDict()
            ->At("quantity")
            .AsInteger();
    }
    // Gives -1 when the device has no userItem row, which keeps an empty table apart from a row
    // whose quantity is 0.
    static std::int64_t Quantity() {
        auto rows = Rows("userItem");
        return rows.empty() ? -1 : rows[0].At("quantity").AsInteger();
    }
};

// Runs each fault as one full cycle: snapshot, faulty attempt, dialog, button, settled result. The
// cases share one device and one server, so each compares with its own snapshot and not with fixed
// values.
TEST_F(FaultInjection, EachFaultOverTheCatalogue) {
    const std::string maintenance =
        "ただいまメンテナンス中です\nメンテナンスが終了するまでお待ちください";
    const FaultCase cases[] = {
        {"held past the timeout", Kind::Hold, 0, true, kRetryTitle, kRetryText, false},
        {"500", Kind::Status500, 0, true, kRetryTitle, kRetryText, false},
        {"503 maintenance", Kind::Maintenance503, 0, false, "確 認", maintenance, true},
        {"result code", Kind::ResultCode, 18, false, "確 認", "スタミナが不足しています", false},
        {"drop before applying", Kind::DropBeforeApply, 0, true, kRetryTitle, kRetryText, false},
        {"drop after applying", Kind::DropAfterApply, 0, true, kRetryTitle, kRetryText, false},
        {"truncated body", Kind::TruncatedBody, 0, true, kRetryTitle, kRetryText, false},
        {"malformed JSON", Kind::MalformedJson, 0, true, kRetryTitle, kRetryText, false},
        {"non-numeric code", Kind::NonNumericCode, 0, true, kRetryTitle, kRetryText, false},
        {"errors no object", Kind::ErrorsNotObject, 30, false, "確 認", "アイテムが不足しています",
         false},
        {"bad serverTime", Kind::BadServerTime, 0, true, kRetryTitle, kRetryText, false},
    };
    // A first reply sets the clock and the session.
    auto launched = Tarvik::ApiCallWait::Start(Client("Launch")->CallAPI(false));
    // The snapshots below need a clock and a session to compare with, so this call has to finish
    // before the loop starts.
    client.RunUntil([&] { return launched->IsDone(); }, 400000);
    const std::vector<std::string> names = HttpClientFactory::Names();
    std::size_t pick = 3;
    for (const FaultCase& c : cases) {
        std::string api;
        // Steps through the names by 7, wrapping at the end: 3 becomes 10, then 17, and with 62
        // names 66 becomes 4. As 7 and 62 share no factor, no name comes up twice in these few
        // cases, which the per-API counts below rely on. Launch is passed over because the call
        // above has already used it.
        do api = names[(pick += 7) % names.size()];
        while (api == "Launch");
        SCOPED_TRACE(std::string(c.what) + " on " + api);
        ServeItems(api);
        const std::int64_t before = Quantity();
        // Kept apart from the device's value because the two can differ: before the first item
        // reply the device may have no row (-1) while the server already has a quantity.
        const std::int64_t served = ServerQuantity();
        const auto stamp = Vornex::ServerTime::GetBaseServerTimeStamp();
        const auto session = Tarvik::LocalUserRepository::SessionId();
        wentToTitle = 0;

        // The fault spoils one request only, so the retry sent from the dialog meets the normal
        // handler.
        server.InjectFault(api, {c.kind, c.code});
        // The boot's timeout for the held reply; the retry is patient again.
        Tarvik::ApiManager::SetTimeout(c.kind == Kind::Hold ? 60 : kPatientSeconds);
        auto testClient = std::make_shared<TestClient>(api, engine::JsonDict{{"Name", api}},
                                                       std::vector<std::string>{"userItem"});
        // Run returns at once with the counters still at 0; WaitForDialog does the stepping that
        // carries the request to its failure.
        auto outcome = Run(testClient);
        Vornex::AlertDialog* dialog = WaitForDialog();
        Tarvik::ApiManager::SetTimeout(kPatientSeconds);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), c.title);
        EXPECT_EQ(client.MessageOf(*dialog), c.message);
        EXPECT_TRUE(InputOn());
        // The failed attempt changed nothing on the device.
        EXPECT_EQ(Quantity(), before);
        EXPECT_EQ(testClient->hooksRun, 0);
        EXPECT_EQ(Vornex::ServerTime::GetBaseServerTimeStamp(), stamp);
        EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), session);
        // The last-API record tells whether an answer came through, not whether the call achieved
        // anything: a result code or a maintenance answer is recorded as a success although the
        // failure callback will run. Excluded APIs leave no record to check.
        if (!testClient->IsExcludeLastApiList()) {
            auto record = LocalLastApiRepository::GetLastApi();
            ASSERT_TRUE(record);
            EXPECT_EQ(record->Api(), api);
            EXPECT_EQ(record->Success(), !c.retried);
        }

        // The task waits on the dialog, so it cannot finish before this press. The first button
        // sends the retry in the retried cases and just closes the dialog in the others.
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        server.ReleaseHeld();  // a held reply now arrives late
        // Dropped transfers and table writes can outlast the task, so the checks wait for them; a
        // late reply must neither open a dialog nor change the row.
        Settle();
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(client.TopDialog(), nullptr);
        if (c.retried) {
            EXPECT_EQ(outcome->successes, 1);
            EXPECT_EQ(outcome->failures, 0);
            // One application over both attempts, even for the reply dropped after applying, where
            // the server had done the work before the retry came.
            EXPECT_EQ(server.AppliedCount(api), 1);
            // Counted from the server's earlier quantity, not the device's: with 5 on the server
            // and no row here, the result is 6, not 0.
            EXPECT_EQ(Quantity(), served + 1);
            EXPECT_EQ(ServerQuantity(), served + 1);
            EXPECT_EQ(testClient->hooksRun, 1);
            EXPECT_NE(Vornex::ServerTime::GetBaseServerTimeStamp(), stamp);
            if (!testClient->IsExcludeLastApiList()) {
                EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
            }
        } else {
            EXPECT_EQ(outcome->successes, 0);
            EXPECT_EQ(outcome->failures, 1);
            EXPECT_EQ(server.AppliedCount(api), 0);
            EXPECT_EQ(Quantity(), before);
            EXPECT_EQ(Vornex::ServerTime::GetBaseServerTimeStamp(), stamp);
            // A refusal with a code is final: the request is not sent a second time.
            EXPECT_EQ(server.CallsOf(api).size(), 1u);
        }
        EXPECT_EQ(wentToTitle, c.toTitle ? 1 : 0);
    }
}

TEST_F(FaultInjection, EveryCatalogueNameIsOneRequestToItsOwnPath) {
    const std::vector<std::string> names = HttpClientFactory::Names();
    EXPECT_EQ(names.size(), 62u);
    // A set drops duplicates, so equal sizes prove that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // The paths alone: every API answers, whatever its data.
    for (const std::string& api : names)
        server.Handle(api, [](const auto&, engine::JsonDict&) {
            return tarvik_test::FakeGameServer::Reply{};
        });
    for (const std::string& api : names) {
        SCOPED_TRACE(api);
        auto wait = Tarvik::ApiCallWait::Start(Client(api)->CallAPI(false));
        client.RunUntil([&] { return wait->IsDone(); }, 400000);
        EXPECT_FALSE(wait->IsFailed());
        auto calls = server.CallsOf(api);
        ASSERT_EQ(calls.size(), 1u);
        // The version travels in the query string of every call, whichever API it is.
        EXPECT_EQ(calls[0].query, "MajorVersion=1&MinorVersion=2&Revision=0");
        auto record = LocalLastApiRepository::GetLastApi();
        // An excluded API must leave the record of an earlier call in place, so the record may be
        // absent or name another API, but not this one.
        if (Client(api)->IsExcludeLastApiList()) {
            EXPECT_TRUE(!record || record->Api() != api);
        } else {
            ASSERT_TRUE(record);
            EXPECT_EQ(record->Api(), api);
        }
    }
    // A landed client is made under its own name; a wrong letter case, an empty text and null
    // make none.
    for (const std::string& name : HttpClientFactory::Names()) {
        auto made = HttpClientFactory::Create(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->ApiName(), name);
    }
    EXPECT_EQ(HttpClientFactory::Create(std::string("startBattle")), nullptr);
    EXPECT_EQ(HttpClientFactory::Create(std::string()), nullptr);
    EXPECT_EQ(HttpClientFactory::Create(std::nullopt), nullptr);
}

TEST_F(FaultInjection, AnUndecodableRequestIsCodeFive) {
    auto c = Client("StartBattle");
    // Passes a ready-made body in place of the client's own envelope. %ZZ is no valid percent
    // escape, because Z is not a hexadecimal digit.
    auto wait = Tarvik::ApiCallWait::Start(
        c->CallAPI(Tarvik::RequestEnvelope::Url("StartBattle"), "param=%ZZnot"));
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(client.MessageOf(*dialog), "パースエラーです");
    EXPECT_EQ(c->tarvikCodes, std::vector<int>{5});
    EXPECT_EQ(server.AppliedCount("StartBattle"), 0);
}

// The userItem row is complete and comes first, while the userGemShop row has no id. Finding
// userItem empty afterwards shows that the reply is refused as a whole, before its good rows are
// stored.
TEST_F(FaultInjection, ARejectedReplyFailsTheCallAndAppliesNothing) {
    server.Handle("ReceivePresent", [](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::Json::Parse(
            R"({"userItem":[{"id":31,"quantity":9}],"userGemShop":[{"quantity":1}]})");
        return reply;
    });
    auto testClient = std::make_shared<TestClient>(
        "ReceivePresent", engine::JsonDict{}, std::vector<std::string>{"userItem", "userGemShop"});
    auto wait = Tarvik::ApiCallWait::Start(testClient->CallAPI(false));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    // Has to stop the test when it fails, since rethrowing a null exception pointer is undefined
    // behaviour.
    ASSERT_TRUE(wait->IsFailed());
    EXPECT_THROW(std::rethrow_exception(wait->Error()), Tarvik::ReplyRejectedError);
    EXPECT_TRUE(Rows("userItem").empty());
    EXPECT_EQ(testClient->hooksRun, 0);
}

// Here the result is the list [1, 2]. The call still succeeds and its hook still runs, but no
// table gets a row.
TEST_F(FaultInjection, AResultThatIsNoObjectAppliesAsIfEveryKeyWereAbsent) {
    server.Handle("GetPresentList", [](const auto&, engine::JsonDict&) {
        tarvik_test::FakeGameServer::Reply reply;
        reply.result = engine::JsonList{1, 2};
        return reply;
    });
    auto testClient = std::make_shared<TestClient>("GetPresentList", engine::JsonDict{},
                                                   std::vector<std::string>{"userGemShop"});
    auto wait = Tarvik::ApiCallWait::Start(testClient->CallAPI(false));
    client.RunUntil([&] { return wait->IsDone(); }, 400000);
    EXPECT_FALSE(wait->IsFailed());
    EXPECT_EQ(testClient->hooksRun, 1);
    EXPECT_TRUE(Rows("userGemShop").empty());
}

}  // namespace
}  // namespace api_test

namespace api_test {
namespace {

TEST_F(FaultInjection, AFileThatFailsToWriteIsReportedAndTheCallStands) {
    // The user-data folder is a file: no table file can be written there.
    const std::string folder = Vornex::SaveLocationConstants::UserData();
    std::filesystem::remove_all(folder);
    // Creates a plain file under the folder's name; the temporary stream closes at the end of the
    // statement, so the file is in place before the call starts.
    std::ofstream(folder) << "in the way";
    ServeItems("ReceivePresent");
    auto testClient = std::make_shared<TestClient>("ReceivePresent", engine::JsonDict{},
                                                   std::vector<std::string>{"userItem"});
    auto outcome = Run(testClient);
    // No dialog is awaited: the failed write must not interrupt the call, which ends without a
    // button press.
    ASSERT_TRUE(RunUntilDone());
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(testClient->hooksRun, 1);
    // The row is held in memory although its file could not be written, so the device still agrees
    // with the server.
    EXPECT_EQ(Quantity(), ServerQuantity());
    EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    bool reported = false;
    for (const auto& line : client.log.Warnings())
        reported |= line.find("UserItem") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(server.CallsOf("ReceivePresent").size(), 1u);
}

}  // namespace
}  // namespace api_test

namespace api_test {
namespace {

// The account clients through a reply lost after the server applied the call: the retry
// dialog, then the retry gets the stored reply, and the server applied the call once.
TEST_F(FaultInjection, EachAccountClientSurvivesALostReply) {
    const std::vector<std::string> account = {"GetUniqueId",
                                              "Launch",
                                              "Login",
                                              "GetUserData",
                                              "GetUpdatedInfo",
                                              "ProgressTutorial",
                                              "ChangeName",
                                              "ChangeDress",
                                              "SetProfileSex",
                                              "SetProfileSymbol",
                                              "SetProfileBirthday",
                                              "SetProfileFavoriteChara",
                                              "SendAgeType",
                                              "IssueMigrationPass",
                                              "GetMigrationUserInfo",
                                              "ExecuteMigration"};
    // Each answers whatever its data: this is about the pipeline, not the values.
    for (const std::string& api : account)
        server.Handle(api, [](const auto&, engine::JsonDict& world) {
            tarvik_test::FakeGameServer::Reply reply;
            // Sends back the server's own userBasicInfo rows, so the reply changes nothing in the
            // world.
            reply.result = engine::JsonDict{
                {"userBasicInfo", world.At("tables").AsDict()->At("userBasicInfo")}};
            return reply;
        });
    for (const std::string& api : account) {
        SCOPED_TRACE(api);
        auto made = HttpClientFactory::Create(api);
        ASSERT_TRUE(made);
        server.InjectFault(api, {Kind::DropAfterApply});
        auto outcome = Run(made);
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.TitleOf(*dialog), kRetryTitle);
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        Settle();
        EXPECT_EQ(outcome->successes, 1);
        EXPECT_EQ(server.AppliedCount(api), 1);
        // Two requests reached the server, the one whose reply was lost and the retry, against a
        // single application.
        EXPECT_EQ(server.CallsOf(api).size(), 2u);
        EXPECT_EQ(client.TopDialog(), nullptr);
        if (made->IsExcludeLastApiList()) continue;
        EXPECT_EQ(LocalLastApiRepository::GetLastApi()->Api(), api);
        EXPECT_FALSE(LocalLastApiRepository::IsLastApiFailure());
    }
}

}  // namespace
}  // namespace api_test
