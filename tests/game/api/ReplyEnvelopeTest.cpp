/*
 * Feeds HttpResponse hand-built reply texts and checks which parse, which raise the server's own
 * failure and which count as unreadable. Reply builds a valid envelope with chosen fields swapped
 * or dropped, and the table test sends each body through Parse from a known clock and session id.
 * Server time and session id are reached through static calls, so the fixture and the end of each
 * loop round set them back by hand. A second test follows a null session id through storage into
 * the next request. The last two tests need no fixture and cover the result code helpers and the
 * exception's texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/HttpResponse.h"
#include "game/api/RequestEnvelope.h"
#include "game/api/TarvikException.h"
#include "game/data/local/LocalUserRepository.h"
#include "tests/support/TestRuntime.h"

namespace {

using Tarvik::HttpResponse;
using Tarvik::ResultCodeType;
using Tarvik::ResultCodeTypeExtensions;

class ReplyEnvelope : public ::testing::Test {
protected:
    // The base time and old-session both differ from what Reply sends, so a parse that took
    // something over, or failed to, shows in the comparisons.
    ReplyEnvelope() {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
        Vornex::ServerTime::Initialize("2024/01/01 00:00:00");
        Tarvik::LocalUserRepository::SaveSessionId(std::string("old-session"));
    }
    ~ReplyEnvelope() override { Vornex::ServerTime::Reset(); }
    // Being a member, it is built before the constructor's body and destroyed after the
    // destructor's body, so the static calls in both run while it is alive.
    tarvik_test::TestRuntime rt;
};

// An envelope with fields' JSON texts replaced (or left out when the text is empty).
std::string Reply(std::map<std::string, std::string> changes) {
    // The array fixes the order of the fields in the text. A key in changes that matches none of
    // these names has no effect.
    const std::pair<const char*, const char*> fields[] = {
        {"errors", "{}"},           {"resultCode", "0"},
        {"supported", "\"1.2.0\""}, {"serverTime", "\"2024/05/10 12:00:00\""},
        {"sessionId", "\"s-2\""},   {"result", "{\"userItem\":[]}"},
    };
    std::string out = "{\"param\":{";
    bool first = true;
    for (auto [name, value] : fields) {
        auto change = changes.find(name);
        // Leaving a field out is a different case from JSON null: Reply("errors") drops the key,
        // while Reply("errors", "null") keeps it with a null value.
        if (change != changes.end() && change->second.empty()) continue;
        std::string v = change != changes.end() ? change->second : value;
        // The comma goes before a field, not after it, so the text stays valid JSON even when
        // errors, the first entry, is dropped.
        if (!first) out += ",";
        first = false;
        // The value goes in raw, so a JSON text must bring its own quotes: "\"s-2\"" gives a
        // string, "5" a number and "false" a bool.
        out += "\"" + std::string(name) + "\":" + v;
    }
    return out + "}}";
}
// With no arguments this gives the valid envelope; with a key alone the JSON is empty, which drops
// that field. The map type is spelled out in both calls so that they reach the map overload.
std::string Reply(const std::string& key = "", const std::string& json = "") {
    if (key.empty()) return Reply(std::map<std::string, std::string>{});
    return Reply(std::map<std::string, std::string>{{key, json}});
}

// Failure stands for a TarvikException with a code and message, Unreadable for a ReplyFormatError.
enum class Kind { Success, Failure, Unreadable };
struct Case {
    const char* what;
    std::string body;
    Kind kind;
    // Code and message are read in the Failure branch alone, so the other rows leave the defaults.
    int code = 0;
    std::string message = "";
};

TEST_F(ReplyEnvelope, ParseTable) {
    // The stack trace text "at x" is what the loop searches for in what(), to show that it does
    // not get in there.
    const std::string failure = R"({"message":"足りません","stackTrace":"at x"})";
    // With code 0, errors may be {}, [], a text or null and the reply still succeeds; an object
    // with content makes it a failure. A failure without a usable message falls back to the dialog
    // text of its code: 18 gives the stamina text, 0 gives ダミー and 99 gives nothing. The
    // out-of-range row uses 4294967296, which is 2^32: cut to 32 bits it would be 0 and pass as a
    // success.
    const Case cases[] = {
        {"a plain success", Reply(), Kind::Success},
        {"errors an empty array", Reply("errors", "[]"), Kind::Success},
        {"errors a text, code 0", Reply("errors", "\"x\""), Kind::Success},
        {"code as whole-number text", Reply("resultCode", "\"0\""), Kind::Success},
        {"code as whole double", Reply("resultCode", "0.0"), Kind::Success},
        {"sessionId null", Reply("sessionId", "null"), Kind::Success},
        {"result an array", Reply("result", "[1]"), Kind::Success},
        {"errors null", Reply("errors", "null"), Kind::Success},
        {"code 18, errors null", Reply({{"resultCode", "18"}, {"errors", "null"}}), Kind::Failure,
         18, "スタミナが不足しています"},
        {"code 18 as whole double", Reply("resultCode", "18.0"), Kind::Failure, 18,
         "スタミナが不足しています"},
        {"code 18, message without a stack trace",
         Reply({{"resultCode", "18"}, {"errors", R"({"message":"足りません"})"}}), Kind::Failure,
         18, "足りません"},
        {"sessionId of 1 KB", Reply("sessionId", "\"" + std::string(1024, 's') + "\""),
         Kind::Unreadable},
        {"code 18 with message", Reply({{"resultCode", "18"}, {"errors", failure}}), Kind::Failure,
         18, "足りません"},
        {"code 18 as text", Reply("resultCode", "\"18\""), Kind::Failure, 18,
         "スタミナが不足しています"},
        {"code 18, errors empty", Reply("resultCode", "18"), Kind::Failure, 18,
         "スタミナが不足しています"},
        {"code 18, errors a text", Reply({{"resultCode", "18"}, {"errors", "\"x\""}}),
         Kind::Failure, 18, "スタミナが不足しています"},
        {"code 18, errors lacking both texts",
         Reply({{"resultCode", "18"}, {"errors", "{\"a\":1}"}}), Kind::Failure, 18,
         "スタミナが不足しています"},
        {"code 0 with errors", Reply("errors", failure), Kind::Failure, 0, "足りません"},
        {"code 0 with errors lacking message", Reply("errors", R"({"stackTrace":""})"),
         Kind::Failure, 0, "ダミー"},
        {"code 99", Reply("resultCode", "99"), Kind::Failure, 99, ""},
        {"not JSON", "{\"param\": {", Kind::Unreadable},
        {"empty body", "", Kind::Unreadable},
        {"top an array", "[]", Kind::Unreadable},
        {"no param", "{}", Kind::Unreadable},
        {"param an array", R"({"param":[]})", Kind::Unreadable},
        {"no errors", Reply("errors"), Kind::Unreadable},
        {"no resultCode", Reply("resultCode"), Kind::Unreadable},
        {"resultCode null", Reply("resultCode", "null"), Kind::Unreadable},
        {"resultCode a fraction", Reply("resultCode", "0.5"), Kind::Unreadable},
        {"resultCode other text", Reply("resultCode", "\"zero\""), Kind::Unreadable},
        {"resultCode a bool", Reply("resultCode", "false"), Kind::Unreadable},
        {"resultCode out of range", Reply("resultCode", "4294967296"), Kind::Unreadable},
        {"no serverTime", Reply("serverTime"), Kind::Unreadable},
        {"serverTime null", Reply("serverTime", "null"), Kind::Unreadable},
        {"serverTime no date", Reply("serverTime", "\"tomorrow\""), Kind::Unreadable},
        {"serverTime a number", Reply("serverTime", "12"), Kind::Unreadable},
        {"no supported", Reply("supported"), Kind::Unreadable},
        {"no sessionId", Reply("sessionId"), Kind::Unreadable},
        {"sessionId a number", Reply("sessionId", "5"), Kind::Unreadable},
        {"no result", Reply("result"), Kind::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the parse for the comparison below. Now() is compared for equality, so the
        // clock must stand still between the two reads.
        const auto clock = Vornex::ServerTime::Now();
        const auto stamp = Vornex::ServerTime::GetBaseServerTimeStamp();
        const auto session = Tarvik::LocalUserRepository::SessionId();
        HttpResponse response;
        switch (c.kind) {
            case Kind::Success:
                EXPECT_NO_THROW(response.Parse(c.body));
                // One literal fits each success row because none of them changes serverTime.
                EXPECT_EQ(*Vornex::ServerTime::GetBaseServerTimeStamp(), "2024/05/10 12:00:00");
                // Read, not yet kept: a client that refuses the reply leaves the session.
                EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), session);
                // Storing is a separate step after Parse. In the row with a null session id, both
                // sides of the next check are null.
                response.KeepSessionId();
                EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), response.SessionId());
                break;
            case Kind::Failure:
                try {
                    response.Parse(c.body);
                    // Without this, a body that parsed normally would skip the catch and the row
                    // would pass.
                    ADD_FAILURE() << "parsed";
                } catch (const Tarvik::TarvikException& e) {
                    // Compared as int because a row may hold a code without a name, such as 99.
                    EXPECT_EQ(static_cast<int>(e.ResultCode()), c.code);
                    EXPECT_EQ(e.Message(), c.message);
                    EXPECT_EQ(std::string(e.what()).find("at x"), std::string::npos);
                }
                break;
            case Kind::Unreadable:
                EXPECT_THROW(response.Parse(c.body), Tarvik::ReplyFormatError);
                break;
        }
        // A refused reply must leave no trace, even where its body held a good serverTime and
        // sessionId, as in the code 18 rows.
        if (c.kind != Kind::Success) {
            EXPECT_EQ(Vornex::ServerTime::Now(), clock);
            EXPECT_EQ(Vornex::ServerTime::GetBaseServerTimeStamp(), stamp);
            EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), session);
        }
        // Back to the old base for the next case.
        Vornex::ServerTime::Initialize("2024/01/01 00:00:00");
        // Needed after a success too, since KeepSessionId has replaced the stored id.
        Tarvik::LocalUserRepository::SaveSessionId(std::string("old-session"));
    }
}

TEST_F(ReplyEnvelope, ASuccessExposesItsFields) {
    HttpResponse response;
    response.Parse(Reply("result", "{}"));
    EXPECT_EQ(response.Supported(), "1.2.0");
    EXPECT_EQ(response.SessionId(), "s-2");
    // ASSERT stops the test here, before the next line dereferences a missing result.
    ASSERT_TRUE(response.Result());
    EXPECT_TRUE(response.Result()->empty());
    // Parse alone moved the clock; no separate call set it.
    EXPECT_EQ(Vornex::ServerTime::Now(), Vornex::DateTime(2024, 5, 10, 12));

    HttpResponse nulls;
    nulls.Parse(Reply("sessionId", "null"));
    nulls.KeepSessionId();
    // A null session id stays null: in the record, across a reload, and in the next request.
    EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), std::nullopt);
    Tarvik::LocalUserRepository::DeleteAll();
    Tarvik::LocalUserRepository::LoadSync(true);
    EXPECT_EQ(Tarvik::LocalUserRepository::SessionId(), std::nullopt);
    EXPECT_TRUE(Tarvik::RequestEnvelope::Build({}, false).At("SessionId").IsNull());
    // An empty id and a null one stay apart in the request: the first goes out as "", the second
    // as JSON null.
    Tarvik::LocalUserRepository::SaveSessionId(std::string());
    EXPECT_EQ(Tarvik::RequestEnvelope::Build({}, false).At("SessionId").AsString(), "");
    HttpResponse array;
    array.Parse(Reply("result", "[]"));
    // An array is a readable result but no dictionary, so Result() is empty and the list is
    // reached through ResultValue().
    EXPECT_FALSE(array.Result());
    EXPECT_TRUE(array.ResultValue().IsList());
}

TEST(ResultCodes, DialogTextsAndTests) {
    EXPECT_EQ(ResultCodeTypeExtensions::DialogMessage(static_cast<ResultCodeType>(1)), "");
    EXPECT_EQ(ResultCodeTypeExtensions::DialogMessage(static_cast<ResultCodeType>(99)), "");
    // A single space, not the empty text that a code without a message gives, so a test for
    // emptiness tells the two apart.
    EXPECT_EQ(ResultCodeTypeExtensions::DialogMessage(ResultCodeType::AccessIntervalShort), " ");
    EXPECT_EQ(
        ResultCodeTypeExtensions::DialogMessage(ResultCodeType::NumberOfCharactersIsTooLong),
        ResultCodeTypeExtensions::DialogMessage(ResultCodeType::NumberOfCharactersIsTooSmall));
    EXPECT_EQ(ResultCodeTypeExtensions::DialogMessage(ResultCodeType::Dummy), "ダミー");
    EXPECT_EQ(ResultCodeTypeExtensions::DialogMessage(
                  ResultCodeType::ItExceedsThePurchaseLimitOfThisMonth),
              "今月の購入限度額を超えています");
    int named = 0;
    // The range holds 72 codes and runs past both ends on purpose: -1, 1, 69 and 70 have no name,
    // which leaves 68. Each name found adds a bool, that is 1.
    for (int code = -1; code <= 70; ++code)
        named += !ResultCodeTypeExtensions::Name(static_cast<ResultCodeType>(code)).empty();
    EXPECT_EQ(named, 68);  // 0 and 2 to 68
    // The raw numbers tie the enum to the values a reply carries; renumbering an enumerator would
    // break these checks.
    EXPECT_TRUE(ResultCodeTypeExtensions::IsIsOldVersion(static_cast<ResultCodeType>(61)));
    EXPECT_FALSE(ResultCodeTypeExtensions::IsIsOldVersion(ResultCodeType::IsOldResourceData));
    EXPECT_TRUE(ResultCodeTypeExtensions::IsStaminaNotEnough(static_cast<ResultCodeType>(18)));
    EXPECT_TRUE(ResultCodeTypeExtensions::IsIsNotPlayableDaysOfWeek(
        ResultCodeType::IsNotPlayableDaysOfWeek));
}

TEST(ResultCodes, TheExceptionsTextForms) {
    // ToString carries the message and stack trace, while what() carries the code and neither
    // text.
    Tarvik::TarvikException e(ResultCodeType::StaminaNotEnough, "m", "s");
    EXPECT_EQ(e.ToString(), "Message : m\nStackTrace : s");
    EXPECT_EQ(std::string(e.what()), "server result code 18");
}

}  // namespace
