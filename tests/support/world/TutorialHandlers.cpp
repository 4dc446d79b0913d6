/*
 * Registers the handlers that answer the tutorial's calls by writing into the player's account row
 * of the fake world. Each one reads its field from the request, refuses a missing or bad value
 * with a result code, and only then looks up the account, so a refused call leaves the row as it
 * was. The reply is read back from the world after the write and carries whole tables. The
 * single-column handlers share one template and differ in their check and the tables they send.
 */
#include "tests/support/world/TutorialHandlers.h"

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/api/ResultCodeType.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Code = Tarvik::ResultCodeType;

// Built once and returned by reference. An accepted ProgressTutorial carries all of these whatever
// the step, and Answer sends one the world lacks as an empty list.
const std::vector<std::string>& ProgressTables() {
    static const std::vector<std::string> keys = {
        "userBasicInfo",      "userMission",        "userItem",        "userCharacter",
        "userCharacterAlbum", "userCharacterGroup", "userPartyNormal", "userPartyArena",
        "userPresentBox",     "userLoginBonus"};
    return keys;
}

// A double is cut toward zero, so 101.0 reads as 101. Text, null or a missing value gives the
// fallback, and the callers pass one that their own check refuses.
std::int64_t IntOf(const engine::JsonValue* value, std::int64_t fallback) {
    if (!value) return fallback;
    if (value->IsInteger()) return value->AsInteger();
    if (value->IsDouble()) return static_cast<std::int64_t>(value->AsDouble());
    return fallback;
}

// Takes the month, then the day: "0229" passes because no year is known here, while "0230" and
// "1301" do not. The digits are checked first because std::stoi throws on text such as "ab", and
// the month is tested before it indexes kDays.
bool IsBirthday(const std::string& text) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (text.size() != 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const int month = std::stoi(text.substr(0, 2));
    const int day = std::stoi(text.substr(2, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

// Each handler stores one checked value (Dummy: accepted) in the account row and answers the row.
template <class Check>
FakeGameServer::Handler ColumnHandler(const char* key, const char* column, Check check,
                                      std::vector<std::string> tables = {"userBasicInfo"}) {
    // The key and column are captured as bare pointers, so they must live as long as the handler;
    // string literals do.
    return [key, column, check, tables](const FakeGameServer::Call& call, engine::JsonDict& world) {
        const engine::JsonDict data = call.Data();
        const engine::JsonValue* value = data.Find(key);
        if (!value || value->IsNull()) return Fail(Code::RequestParameterIsNull);
        if (const Code refused = check(*value); refused != Code::Dummy) return Fail(refused);
        engine::JsonDict* row = AccountRow(world);
        if (!row) return Fail(Code::UserNotFound);
        row->Set(column, *value);
        return Ok(Answer(world, tables));
    };
}

}  // namespace

void RegisterTutorialHandlers(FakeGameServer& server) {
    // The progress is a tutorial state until the finish; the account never goes back to the
    // start.
    server.Handle("ProgressTutorial",
                  [](const FakeGameServer::Call& call, engine::JsonDict& world) {
                      const engine::JsonDict data = call.Data();
                      // A missing or non-numeric state becomes -1 and is answered as a missing
                      // parameter. Of the numbers from 0 up, only 100 to 108 are accepted.
                      const std::int64_t state = IntOf(data.Find("GameState"), -1);
                      if (state < 0) return Fail(Code::RequestParameterIsNull);
                      if (state < 100 || state > 108) return Fail(Code::InvalidArgument);
                      engine::JsonDict* row = AccountRow(world);
                      if (!row) return Fail(Code::UserNotFound);
                      // The finish's post ends the tutorial: the account plays on as any
                      // other (a row left at 108 would send every battle's Next back into the
                      // tutorial's finish).
                      row->Set("gameState", state == 108 ? std::int64_t{1} : state);
                      return Ok(Answer(world, ProgressTables()));
                  });
    server.Handle("SetProfileBirthday", ColumnHandler("Birthday", "birthday",
                                                      [](const engine::JsonValue& v) {
                                                          return v.IsString() &&
                                                                         IsBirthday(v.AsString())
                                                                     ? Code::Dummy
                                                                     : Code::InvalidArgument;
                                                      },
                                                      {"userBasicInfo", "userCharacterVoice"}));
    // A missing or null value never reaches this check, as ColumnHandler refuses it first; text
    // falls back to 0 and is refused here.
    server.Handle("SetProfileSex", ColumnHandler("Sex", "sex", [](const engine::JsonValue& v) {
                      const std::int64_t sex = IntOf(&v, 0);
                      return sex == 1 || sex == 2 ? Code::Dummy : Code::InvalidArgument;
                  }));
    server.Handle("ChangeName", ColumnHandler("Name", "name", [](const engine::JsonValue& v) {
                      // The client refuses one-byte characters; the server only a name that
                      // is no text or none.
                      return v.IsString() && !v.AsString().empty() ? Code::Dummy
                                                                   : Code::RequestParameterIsNull;
                  }));
}

}  // namespace tarvik_test
