#include <gtest/gtest.h>

#include <algorithm>

#include "engine/json/Json.h"
#include "game/api/HttpClientFactory.h"
#include "game/data/local/LocalUserRepository.h"
#include "tests/game/api/GameplayFixture.h"

namespace api_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;
using Tarvik::HttpClientFactory;
using Tarvik::UserReplyKeyRegistry;

struct Fault {
    const char* what;
    Kind kind;
    int code;
    bool retried;  // the retry dialog, then the retry succeeds; else the code's dialog
    const char* title;
    const char* message;
    bool toTitle;
};

class CatalogueFaults : public GameplayFixture {
protected:
    // Every reply of the API carries a row of `id` for every key any table takes.
    void ServeRows(const std::string& api, std::int64_t id) {
        engine::JsonDict result;
        for (const std::string& key : UserReplyKeyRegistry::Keys())
            result.Set(key, engine::JsonList{engine::JsonValue(engine::JsonDict{{"id", id}})});
        // A good transfer reply names the account's new uuid; without it the call fails.
        if (api == "ExecuteMigration") result.Set("uuid", "moved-" + std::to_string(id));
        server.Handle(api, [result](const auto&, engine::JsonDict&) {
            tarvik_test::FakeGameServer::Reply reply;
            reply.result = engine::Json::Parse(engine::Json::Write(engine::JsonValue(result)));
            return reply;
        });
    }
    static std::vector<std::string> TablesHolding(std::int64_t id) {
        std::vector<std::string> keys;
        for (const std::string& key : UserReplyKeyRegistry::Keys())
            if (HasRow(key, id)) keys.push_back(key);
        return keys;
    }
};

// Each of the 62 clients, built by the factory as the replay builds it, meets one fault; the
// faults go round so that each meets several clients.
TEST_F(CatalogueFaults, EachClientThroughEachFault) {
    const char* retryTitle = "リトライ";
    const char* retryText = "通信に失敗しました\nネットワーク環境を確認してください";
    const Fault faults[] = {
        {"held past the timeout", Kind::Hold, 0, true, retryTitle, retryText, false},
        {"500", Kind::Status500, 0, true, retryTitle, retryText, false},
        {"503 maintenance", Kind::Maintenance503, 0, false, "確 認",
         "ただいまメンテナンス中です\nメンテナンスが終了するまでお待ちください", true},
        {"result code", Kind::ResultCode, 18, false, "確 認", "スタミナが不足しています", false},
        {"drop before applying", Kind::DropBeforeApply, 0, true, retryTitle, retryText, false},
        {"drop after applying", Kind::DropAfterApply, 0, true, retryTitle, retryText, false},
        {"truncated body", Kind::TruncatedBody, 0, true, retryTitle, retryText, false},
        {"malformed JSON", Kind::MalformedJson, 0, true, retryTitle, retryText, false},
        {"non-numeric code", Kind::NonNumericCode, 0, true, retryTitle, retryText, false},
        {"errors no object", Kind::ErrorsNotObject, 30, false, "確 認", "アイテムが不足しています",
         false},
        {"bad serverTime", Kind::BadServerTime, 0, true, retryTitle, retryText, false},
    };
    const std::vector<std::string> names = HttpClientFactory::Names();
    ASSERT_EQ(names.size(), 62u);
    std::int64_t id = 5000;
    std::size_t turn = 0;
    for (const std::string& api : names) {
        const Fault& f = faults[turn++ % std::size(faults)];
        SCOPED_TRACE(std::string(f.what) + " on " + api);
        ++id;
        ServeRows(api, id);
        wentToTitle = 0;
        auto made = HttpClientFactory::Create(api);
        ASSERT_TRUE(made);
        server.InjectFault(api, {f.kind, f.code});
        Tarvik::ApiManager::SetTimeout(f.kind == Kind::Hold ? 60 : kPatientSeconds);
        auto outcome = Run(made);
        Vornex::AlertDialog* dialog = WaitForDialog();
        Tarvik::ApiManager::SetTimeout(kPatientSeconds);
        ASSERT_TRUE(dialog);
        // The transfer shows its own failure dialog for every server code.
        const bool ownDialog = !f.retried && api == "ExecuteMigration";
        if (!ownDialog) {
            EXPECT_EQ(client.TitleOf(*dialog), f.title);
            EXPECT_EQ(client.MessageOf(*dialog), f.message);
        }
        EXPECT_TRUE(InputOn());
        EXPECT_TRUE(TablesHolding(id).empty());

        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        server.ReleaseHeld();
        Settle();
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(client.TopDialog(), nullptr);
        if (!ownDialog) {
            EXPECT_EQ(wentToTitle, f.toTitle ? 1 : 0);
        }
        if (!f.retried) {
            EXPECT_EQ(outcome->failures, 1);
            EXPECT_EQ(server.AppliedCount(api), 0);
            EXPECT_TRUE(TablesHolding(id).empty());
            continue;
        }
        // The later success lands once, whole: every table the client takes, no other.
        EXPECT_EQ(outcome->successes, 1);
        EXPECT_EQ(server.AppliedCount(api), 1);
        const auto& cases = GameplayCases();
        auto it = std::find_if(cases.begin(), cases.end(),
                               [&](const ClientCase& c) { return c.api == api; });
        if (it != cases.end()) {
            std::vector<std::string> expected = it->keys;
            std::sort(expected.begin(), expected.end());
            std::vector<std::string> held = TablesHolding(id);
            std::sort(held.begin(), held.end());
            EXPECT_EQ(held, expected);
        }
    }
}

// A reply the client refuses changes nothing, its session id included: a table row of the
// wrong type leaves the saved session as it was, and the retry that follows recovers. (A session
// id longer than any the server issues is refused with the envelope: ReplyEnvelope.ParseTable.)
TEST_F(CatalogueFaults, ARefusedReplyKeepsTheSessionItHad) {
    struct Case {
        const char* what;
        engine::JsonDict result;
        std::string session;
    };
    const Case cases[] = {
        {"a row of the wrong type",
         engine::JsonDict{{"userItem", engine::JsonList{engine::JsonValue("not a row")}}},
         "hostile-session"},
    };
    std::int64_t id = 7000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = Tarvik::LocalUserRepository::SessionId();
        ASSERT_TRUE(before);
        engine::JsonDict result = c.result;
        std::string session = c.session;
        server.Handle("BuyItem", [result, session](const auto&, engine::JsonDict&) {
            tarvik_test::FakeGameServer::Reply reply;
            reply.result = result;
            reply.sessionId = session;
            return reply;
        });
        auto outcome = Run(HttpClientFactory::Create("BuyItem"));
        Vornex::AlertDialog* dialog = WaitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(client.MessageOf(*dialog),
                  "通信に失敗しました\nネットワーク環境を確認してください");
        EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), before);
        ServeRows("BuyItem", ++id);
        ASSERT_TRUE(client.PressDialogButton(dialog->ButtonInfoList()[0].Id));
        ASSERT_TRUE(RunUntilDone());
        Settle();
        EXPECT_EQ(outcome->successes, 1);
        EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), before);
    }
}

}  // namespace
}  // namespace api_test
