/*
 * Handles two album calls on the caller's world: marking collection rows as seen, and recording a
 * scenario as read. Both check the request's fields before they touch a table, so a refused call
 * leaves the world as it was. They then edit the stored rows in place through FindRow and answer
 * with copies of the rows concerned rather than whole tables.
 */
#include "tests/support/world/AlbumHandlers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Code = Tarvik::ResultCodeType;

constexpr std::int64_t kUnit = 1;
constexpr std::int64_t kFamiliar = 2;
constexpr std::int64_t kEnemy = 3;

// Gives 0 when the world has no account row, so a scenario row can still be added without an
// owner.
std::int64_t UserId(engine::JsonDict& world) {
    engine::JsonDict* account = AccountRow(world);
    return account ? Int(*account, "userId") : 0;
}

// Marks the listed album rows of one album as seen; the rows that changed go back. An id the
// account has no row of is passed over: the client may name a row the server dropped since.
Reply ConfirmAlbum(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const engine::JsonValue* type = data.Find("AlbumType");
    const engine::JsonValue* list = data.Find("AlbumId");
    if (!type || !list) return Fail(Code::RequestParameterIsNull);
    // A missing field and a field of the wrong type get different codes; an empty id list is
    // answered below like a missing one.
    if (!type->IsInteger() || !list->IsList()) return Fail(Code::InvalidArgument);
    const std::int64_t albumType = type->AsInteger();
    if (albumType != kUnit && albumType != kFamiliar && albumType != kEnemy)
        return Fail(Code::InvalidArgument);
    const std::vector<std::int64_t> ids = Ids(data, "AlbumId");
    if (ids.empty()) return Fail(Code::RequestParameterIsNull);
    // Types 1 and 2 share userCharacterAlbum, and only type 3 goes to userEnemyAlbum. The ids are
    // matched against the rows' own "id" column.
    const char* table = albumType == kEnemy ? "userEnemyAlbum" : "userCharacterAlbum";
    engine::JsonList& rows = Rows(world, table);
    engine::JsonList changed;
    for (std::int64_t id : ids) {
        engine::JsonDict* row = FindRow(rows, "id", id);
        // The seen mark also takes care of repeats: for ids 5, 5 the second pass finds the row
        // already seen, so it goes back once.
        if (!row || Bool(*row, "isSeen")) continue;
        row->Set("isSeen", true);
        changed.push_back(Copy(engine::JsonValue(*row)));
    }
    // Both tables are present in the reply, empty by default; the one that was worked on is then
    // replaced by its changed rows.
    engine::JsonDict result{{"userCharacterAlbum", engine::JsonList{}},
                            {"userEnemyAlbum", engine::JsonList{}}};
    result.Set(table, std::move(changed));
    return Ok(std::move(result));
}

// Scans the master table, so that an id outside it is refused before ReadScenario could add a row
// for it.
bool IsMasterScenario(std::int64_t scenarioId) {
    for (const engine::JsonValue& row : MasterRows("Scenario"))
        if (row.IsDict() && Int(*row.AsDict(), "id") == scenarioId) return true;
    return false;
}

// Records the scenario as read (a first read adds the account's row); replaying a read one
// answers its row unchanged.
Reply ReadScenario(const Call& call, engine::JsonDict& world) {
    const engine::JsonDict data = call.Data();
    const engine::JsonValue* id = data.Find("ScenarioId");
    if (!id) return Fail(Code::RequestParameterIsNull);
    if (!id->IsInteger() || !IsMasterScenario(id->AsInteger())) return Fail(Code::InvalidArgument);
    const std::int64_t scenarioId = id->AsInteger();
    engine::JsonList& rows = Rows(world, "userScenario");
    engine::JsonDict* row = FindRow(rows, "scenarioId", scenarioId);
    if (!row) {
        // The new row starts unread and joins the path of an existing one, where the read mark is
        // set for both.
        rows.emplace_back(engine::JsonDict{{"id", NextId(rows)},
                                           {"userId", UserId(world)},
                                           {"scenarioId", scenarioId},
                                           {"isRead", false},
                                           {"enable", true}});
        row = rows.back().AsDict().get();
    }
    row->Set("isRead", true);
    return Ok({{"userScenario", engine::JsonList{Copy(engine::JsonValue(*row))}},
               {"userPresentBox", engine::JsonList{}}});
}

}  // namespace

void RegisterAlbumHandlers(FakeGameServer& server) {
    server.Handle("ConfirmAlbum", ConfirmAlbum);
    server.Handle("ReadScenario", ReadScenario);
}

}  // namespace tarvik_test
