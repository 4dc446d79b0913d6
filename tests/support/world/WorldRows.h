// Reading and writing the fake server's world: its user tables by key, fields of a row, the
// fixture's master rows, and replies. Every handler file of the fake server answers with these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "framework/ext/DateTime.h"
#include "game/api/ResultCodeType.h"
#include "tests/support/FakeGameServer.h"

namespace tarvik_test::world_rows {

using Reply = FakeGameServer::Reply;
using Call = FakeGameServer::Call;

engine::JsonValue Copy(const engine::JsonValue& value);

// The world's user tables, made empty when absent.
engine::JsonDict& Tables(engine::JsonDict& world);
// The world's rows under a table key, made empty when absent.
engine::JsonList& Rows(engine::JsonDict& world, std::string_view key);
// The player's account row (the last "userBasicInfo" row); null when there is none.
engine::JsonDict* AccountRow(engine::JsonDict& world);
// Every listed table of the world as a reply carries it; an absent table goes out empty.
engine::JsonDict Answer(engine::JsonDict& world, const std::vector<std::string>& keys);

// The listed tables the world holds; an absent one is left out, so it changes no table of the
// client.
engine::JsonDict HeldTables(engine::JsonDict& world, const std::vector<std::string>& keys);

// A field of a row; 0, false, "" or none when it is absent or of another type.
std::int64_t Int(const engine::JsonDict& row, const char* key);
bool Bool(const engine::JsonDict& row, const char* key);
std::string Text(const engine::JsonDict& row, const char* key);
std::optional<Vornex::DateTime> Date(const engine::JsonDict& row, const char* key);
// Whether now lies within the row's "startDate" and "endDate" (both ends included).
bool Within(const engine::JsonDict& row, const Vornex::DateTime& now);
// The integers of a request list; other values are skipped.
std::vector<std::int64_t> Ids(const engine::JsonDict& data, const char* key);

// The first row whose integer field holds the value; null for none.
engine::JsonDict* FindRow(engine::JsonList& rows, const char* key, std::int64_t value);
std::optional<engine::JsonDict> RowById(const engine::JsonList& rows, std::int64_t id);
// One past the largest "id" of the rows.
std::int64_t NextId(const engine::JsonList& rows);

Reply Ok(engine::JsonDict result);
Reply Fail(int code);
Reply Fail(Tarvik::ResultCodeType code);

}  // namespace tarvik_test::world_rows

namespace tarvik_test {

// The fixture's master rows of a table (tests/support/world/masters/<table>.json); none when
// the file is missing. A file that is no list is a broken fixture: it throws.
engine::JsonList MasterRows(const std::string& table);

}  // namespace tarvik_test
