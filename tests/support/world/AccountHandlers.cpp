/*
 * Answers the fake server's account calls out of JSON worlds, one world per account. Most handlers
 * work on a single world, while those that create, look up or move an account get the whole
 * account book. A handler changes the world first and builds its answer from the named tables
 * afterwards, so the reply carries the change. Issuing a migration pass leaves a record in the
 * world that both transfer calls check later. Login can also move a world forward in time before
 * it answers.
 */
#include "tests/support/world/AccountHandlers.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/api/ResultCodeType.h"
#include "game/data/user/UserReplyTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Code = Tarvik::ResultCodeType;

// What the server sends for each call, in its own order (the client applies by key).
const std::vector<std::string>& LoginTables() {
    static const std::vector<std::string> keys = {
        "userBasicInfo",  "userItem",           "userCharacter",  "userCharacterGroup",
        "userPresentBox", "userCharacterAlbum", "userEnemyAlbum", "userPartyNormal",
        "userPartyArena", "userLoginBonus",     "userStorage",    "userChallenge"};
    return keys;
}

// The whole account: every table the client keeps from a reply, but the transfer code.
const std::vector<std::string>& AccountTables() {
    // Built once, on the first call, so the key registry must be complete by then. GetUserData
    // adds the transfer code's table back itself.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = Tarvik::UserReplyKeyRegistry::Keys();
        std::erase(all, "userMigrate");
        return all;
    }();
    return keys;
}

// A request value that must be present and non-empty.
const engine::JsonValue* Required(const engine::JsonDict& data, const char* key) {
    // Zero and false count as present; only a missing key, a JSON null and an empty string are
    // refused. The result points into the dictionary passed in, so callers keep that in a local
    // for as long as they use the value.
    const engine::JsonValue* value = data.Find(key);
    if (!value || value->IsNull()) return nullptr;
    if (value->IsString() && value->AsString().empty()) return nullptr;
    return value;
}

// A handler that sets one column of the account row from one request value.
FakeGameServer::Handler ProfileHandler(const char* requestKey, const char* column,
                                       std::vector<std::string> extraTables = {}) {
    // The two names are captured as plain pointers and must outlive the handler, as string
    // literals do. The extra tables are copied into it.
    return [requestKey, column, extraTables](const FakeGameServer::Call& call,
                                             engine::JsonDict& world) {
        const engine::JsonDict data = call.Data();
        const engine::JsonValue* value = Required(data, requestKey);
        // Both checks come before the write, so a refused call leaves the account row as it was.
        if (!value) return Fail(Code::RequestParameterIsNull);
        engine::JsonDict* row = AccountRow(world);
        if (!row) return Fail(Code::UserNotFound);
        // The value is stored in the JSON type it was sent in: an ItemId of 12 sets selectDressId
        // to the number 12.
        row->Set(column, *value);
        std::vector<std::string> keys = {"userBasicInfo"};
        keys.insert(keys.end(), extraTables.begin(), extraTables.end());
        return Ok(Answer(world, keys));
    };
}

// The world of an account that has not started: its account row in game state 0, the
// starting units a new player is given and three parties holding them, so the tutorial's
// battles have a party to start with.
engine::JsonDict NewAccountWorld(int number) {
    // Account number 1 becomes user 200001 with customer id "900000001", so the ids of a run can
    // be foretold from the order of creation.
    const std::int64_t userId = 200000 + number;
    engine::JsonDict row{{"id", 1},         {"userId", userId},
                         {"name", ""},      {"rank", 1},
                         {"stamina", 20},   {"maxStamina", 20},
                         {"gameState", 0},  {"customerId", std::to_string(900000000 + number)},
                         {"partyCount", 3}, {"enable", true}};
    static constexpr std::int64_t kStarters[] = {1001, 1002, 1003};
    engine::JsonList characters, groups, parties;
    // The ids link the three tables. For i = 0, character row 1 is unit 1001, group 1 names it
    // through userCharacterId 1, and position 1 of each party below names group 1. Changing the
    // numbering in one table breaks the others.
    for (std::int64_t i = 0; i < 3; ++i) {
        characters.emplace_back(engine::JsonDict{{"id", i + 1},
                                                 {"userId", userId},
                                                 {"characterId", kStarters[i]},
                                                 {"level", 1},
                                                 {"experience", 0},
                                                 {"enable", true}});
        groups.emplace_back(engine::JsonDict{{"id", i + 1},
                                             {"userId", userId},
                                             {"userCharacterId", i + 1},
                                             {"characterId", kStarters[i]},
                                             {"enable", true}});
    }
    static const char* const kPartyNames[] = {"第一部隊", "第二部隊", "第三部隊"};
    // Party numbers start at 0 while row ids start at 1. The three parties hold the same three
    // groups.
    for (std::int64_t party = 0; party < 3; ++party)
        parties.emplace_back(engine::JsonDict{{"id", party + 1},
                                              {"userId", userId},
                                              {"partyNumber", party},
                                              {"name", kPartyNames[party]},
                                              {"position1CharacterGroupId", 1},
                                              {"position2CharacterGroupId", 2},
                                              {"position3CharacterGroupId", 3},
                                              {"spellId", 0},
                                              {"enable", true}});
    return engine::JsonDict{
        {"tables", engine::JsonDict{{"userBasicInfo", engine::JsonList{engine::JsonValue(row)}},
                                    {"userCharacter", std::move(characters)},
                                    {"userCharacterGroup", std::move(groups)},
                                    {"userPartyNormal", std::move(parties)}}},
        {"replies", engine::JsonDict{{"Launch", engine::JsonDict{{"isExam", false}}}}}};
}

// Code 0 means accepted, with the uuid of the account; otherwise code is a ResultCodeType value
// and uuid is empty.
struct TransferCheck {
    int code = 0;
    std::string uuid;
};

// The account a transfer code and password name, or the code that refuses them.
TransferCheck CheckTransfer(const FakeGameServer::Call& call, FakeGameServer::AccountBook& book) {
    const engine::JsonDict data = call.Data();
    const engine::JsonValue* code = Required(data, "MigrationCode");
    const engine::JsonValue* password = Required(data, "Password");
    // Both values must be strings, as they are compared as text below.
    if (!code || !password || !code->IsString() || !password->IsString())
        return {static_cast<int>(Code::RequestParameterIsNull), {}};
    for (auto& [uuid, world] : book.accounts) {
        // An account that has moved away stays in the book only as a marker, so it is passed over.
        if (world.Contains("migratedTo")) continue;
        auto* migration = world.Find("migration");
        if (!migration || !migration->IsDict()) continue;
        // The three fields are read without a check for presence. IssueMigrationPass writes them
        // all, and a world that a test sets up with its own "migration" must have them too.
        const engine::JsonDict& m = *migration->AsDict();
        if (m.Find("migrateCode")->AsString() != code->AsString()) continue;
        // The code alone picks the account, and the search ends there. A wrong password gets the
        // same answer as an unknown code, and the expiry date is looked at only once the password
        // fits.
        if (m.Find("password")->AsString() != password->AsString())
            return {static_cast<int>(Code::InvalidArgument), {}};
        auto expiry = Vornex::DateTime::TryParse(m.Find("expireDate")->AsString());
        // A date that can't be read counts as expired. A call at exactly the expiry time is still
        // accepted.
        if (!expiry || *expiry < call.time) return {static_cast<int>(Code::Expired), {}};
        return {0, uuid};
    }
    return {static_cast<int>(Code::InvalidArgument), {}};
}

Reply IssueMigrationPass(const FakeGameServer::Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const engine::JsonValue* password = Required(data, "Password");
    if (!password || !password->IsString()) return Fail(Code::RequestParameterIsNull);
    // A code per account, new on each issue.
    int issued = 1;
    // The count is read from the old record before that record is replaced below. It starts at 1
    // when there is no record or no whole number in it.
    if (auto* m = world.Find("migration"); m && m->IsDict())
        if (auto* n = m->AsDict()->Find("issued"); n && n->IsInteger())
            issued = static_cast<int>(n->AsInteger()) + 1;
    char code[32];
    // For user 200001 the first code is MC0001200001 and the second MC0002200001. The user id
    // keeps codes of different accounts apart, the count those of one account.
    std::snprintf(code, sizeof code, "MC%04d%06lld", issued,
                  static_cast<long long>(
                      AccountRow(world) ? AccountRow(world)->At("userId").AsInteger() : 0));
    const std::string expire = FakeGameServer::ClockText(call.time.AddDays(365));
    // This is the record CheckTransfer reads. It replaces the earlier one, so an older code stops
    // matching as soon as a new one is issued.
    world.Set("migration", engine::JsonDict{{"migrateCode", code},
                                            {"password", password->AsString()},
                                            {"expireDate", expire},
                                            {"issued", issued}});
    engine::JsonDict row{{"id", 1},
                         {"migrateCode", code},
                         {"password", password->AsString()},
                         {"expireDate", expire}};
    // The client's copy goes into a table of its own, always as a single row, and leaves out the
    // issue count.
    Tables(world).Set("userMigrate", engine::JsonList{engine::JsonValue(row)});
    return Ok(Answer(world, {"userMigrate"}));
}

// A world with "dailyReset" lives on the clock between logins: stamina recovers a point a
// minute up to the cap, and a login on a new day gets the daily login bonus's next day and
// the daily missions afresh.
void PassTimeSinceLastLogin(engine::JsonDict& world, const Vornex::DateTime& now) {
    constexpr std::int64_t kRecoverySeconds = 60;
    constexpr std::int64_t kDailyBonus = 2501;
    constexpr std::int64_t kBonusDays = 7;
    constexpr std::int64_t kDailyMissionCategory = 1;
    engine::JsonDict* account = AccountRow(world);
    if (!account) return;
    // Read before the next line overwrites it; otherwise no time would ever seem to have passed.
    const auto last = Date(*account, "lastLoginDate");
    account->Set("lastLoginDate", FakeGameServer::ClockText(now));
    // Bonus rows last for one login only, so a second login on the same day gets an empty table.
    Rows(world, "userLoginBonus").clear();
    // A first login has nothing to measure from: it sets the date and gets neither stamina nor a
    // bonus.
    if (!last) return;
    // Ticks are 100 nanoseconds long, so ten million make a second.
    const std::int64_t seconds = now.TicksSince(*last) / 10'000'000;
    const std::int64_t stamina = Int(*account, "stamina");
    const std::int64_t cap = Int(*account, "maxStamina");
    // Only whole minutes count: from 5 of 20, 600 seconds give 15, and 1200 seconds would give 25
    // but stop at 20. Stamina already above the cap is left alone, and a clock that went back adds
    // nothing.
    if (stamina < cap && seconds > 0)
        account->Set("stamina", std::min(cap, stamina + seconds / kRecoverySeconds));
    account->Set("lastRecoveredTime", FakeGameServer::ClockText(now));
    // Calendar dates are compared, not 24 hours: 23:59 and 00:01 are two days. Stamina has been
    // brought up to date by now, so a login on the same day can stop here.
    if (last->Year() == now.Year() && last->Month() == now.Month() && last->Day() == now.Day())
        return;
    // Counts days with a login, not days gone by: after a week away the bonus still moves on by
    // one.
    const std::int64_t day = Int(world, "loginBonusDays") + 1;
    world.Set("loginBonusDays", day);
    // The position runs from 1 to 7 and starts again: day 7 gives 6 % 7 + 1 = 7, day 8 gives 7 % 7
    // + 1 = 1. The row id keeps growing with the day.
    Rows(world, "userLoginBonus")
        .emplace_back(engine::JsonDict{{"id", day},
                                       {"userId", Int(*account, "userId")},
                                       {"loginBonusId", kDailyBonus},
                                       {"position", (day - 1) % kBonusDays + 1},
                                       {"enable", true}});
    std::vector<std::int64_t> daily;
    for (const auto& mission : MasterRows("Mission"))
        if (mission.IsDict() && Int(*mission.AsDict(), "categoryId") == kDailyMissionCategory)
            daily.push_back(Int(*mission.AsDict(), "id"));
    // Resets only the mission rows the user already has; a daily mission without a row gets none
    // here.
    for (auto& row : Rows(world, "userMission"))
        if (row.IsDict() &&
            std::find(daily.begin(), daily.end(), Int(*row.AsDict(), "missionId")) != daily.end()) {
            row.AsDict()->Set("isClear", false);
            row.AsDict()->Set("isReceived", false);
        }
}

}  // namespace

void RegisterAccountHandlers(FakeGameServer& server) {
    server.HandleAccounts(
        "GetUniqueId", [](const FakeGameServer::Call&, FakeGameServer::AccountBook& book) {
            // The number is one past the accounts made so far, so with none made the new player is
            // user 200001.
            const std::string uuid = book.Add(NewAccountWorld(book.accountsMade + 1));
            return Ok(engine::JsonDict{{"uuid", uuid}});
        });
    server.Handle("Login", [](const FakeGameServer::Call& call, engine::JsonDict& world) {
        if (engine::JsonDict* row = AccountRow(world)) {
            // A missing or non-integer count is taken as 0, so the first login writes 1.
            const engine::JsonValue* total = row->Find("totalLogin");
            row->Set("totalLogin", (total && total->IsInteger() ? total->AsInteger() : 0) + 1);
        }
        const engine::JsonValue* days = world.Find("dailyReset");
        // Without a true "dailyReset" the clock changes nothing in the world, and missions are not
        // sent.
        if (!days || !days->IsBool() || !days->AsBool()) return Ok(Answer(world, LoginTables()));
        PassTimeSinceLastLogin(world, call.time);
        // A copy, because LoginTables returns one shared list that the added key must not stay in.
        // Missions are sent here since a new day may have reset them.
        std::vector<std::string> keys = LoginTables();
        keys.push_back("userMission");
        return Ok(Answer(world, keys));
    });
    server.Handle("GetUserData", [](const FakeGameServer::Call&, engine::JsonDict& world) {
        std::vector<std::string> keys = AccountTables();
        keys.push_back("userMigrate");
        return Ok(Answer(world, keys));
    });
    server.Handle("ChangeDress", ProfileHandler("ItemId", "selectDressId"));
    server.Handle("SetProfileSymbol", ProfileHandler("Symbol", "symbol"));
    server.Handle("SetProfileFavoriteChara", ProfileHandler("FavoriteCharaId", "favoriteCharaId"));
    server.Handle("SendAgeType", ProfileHandler("AgeType", "ageGroup"));
    server.Handle("IssueMigrationPass", IssueMigrationPass);
    server.HandleAccounts("GetMigrationUserInfo",
                          [](const FakeGameServer::Call& call, FakeGameServer::AccountBook& book) {
                              // Changes nothing, so the account can be shown before it is moved,
                              // and the same code still works for ExecuteMigration.
                              TransferCheck check = CheckTransfer(call, book);
                              if (check.code != 0) return Fail(static_cast<Code>(check.code));
                              engine::JsonDict* row = AccountRow(*book.Find(check.uuid));
                              if (!row) return Fail(Code::UserNotFound);
                              // A missing column, or one without a text form, becomes an empty
                              // string. The user id and rank below keep their stored type.
                              auto text = [&](const char* key) {
                                  const engine::JsonValue* v = row->Find(key);
                                  return v ? v->TextForm().value_or("") : std::string();
                              };
                              return Ok(engine::JsonDict{{"userId", row->At("userId")},
                                                         {"userName", text("name")},
                                                         {"rank", row->At("rank")},
                                                         {"customerId", text("customerId")}});
                          });
    server.HandleAccounts("ExecuteMigration", [](const FakeGameServer::Call& call,
                                                 FakeGameServer::AccountBook& book) {
        // Checked again from the start, as this is a call of its own and the code may have expired
        // or been replaced since the account was shown.
        TransferCheck check = CheckTransfer(call, book);
        if (check.code != 0) return Fail(static_cast<Code>(check.code));
        // The account moves to the new device under a new uuid; the old one answers 8.
        engine::JsonDict moved = std::move(*book.Find(check.uuid));
        // The pass ends with the move: without this the new account would still answer to the used
        // code.
        moved.Erase("migration");
        Tables(moved).Erase("userMigrate");
        // Built while the world is still held here, since the next line hands it over to the book.
        engine::JsonDict result = Answer(moved, AccountTables());
        const std::string uuid = book.Add(std::move(moved));
        // The old uuid keeps a small marker in place of the world that was moved out, and
        // "migratedTo" is what CheckTransfer skips it by.
        book.accounts[check.uuid] = engine::JsonDict{{"uuid", check.uuid}, {"migratedTo", uuid}};
        // The tables alone don't tell the client its new uuid, so it is added to the reply.
        result.Set("uuid", uuid);
        return Ok(std::move(result));
    });
}

}  // namespace tarvik_test
