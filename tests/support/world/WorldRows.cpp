/*
 * Gives the handler files their common access to the fake world, which keeps its user tables as
 * lists of rows under "tables". Rows and the row finders that return pointers lead into the world
 * itself, so handlers write through them, while Answer and HeldTables copy tables out for a reply.
 * The field readers turn absent or mistyped values into defaults, which spares the handlers most
 * type checks. Master rows come from files beside the world file and are not part of the world.
 */
#include "tests/support/world/WorldRows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/json/Json.h"

namespace tarvik_test::world_rows {

// Goes through JSON text and back, so nested rows are new objects too and later changes to the
// world do not reach a reply already built.
engine::JsonValue Copy(const engine::JsonValue& value) {
    return engine::Json::Parse(engine::Json::Write(value));
}

engine::JsonDict& Tables(engine::JsonDict& world) {
    if (auto* t = world.Find("tables"); !t || !t->IsDict()) world.Set("tables", engine::JsonDict{});
    return *world.Find("tables")->AsDict();
}

// Replaces an entry that is no list with an empty one. Just asking for a table creates it, so
// HeldTables will afterwards send it as an empty list instead of leaving it out.
engine::JsonList& Rows(engine::JsonDict& world, std::string_view key) {
    auto& tables = Tables(world);
    const std::string name(key);
    if (auto* rows = tables.Find(name); !rows || !rows->IsList())
        tables.Set(name, engine::JsonList{});
    return *tables.Find(name)->AsList();
}

engine::JsonDict* AccountRow(engine::JsonDict& world) {
    auto& rows = Rows(world, "userBasicInfo");
    return rows.empty() || !rows.back().IsDict() ? nullptr : rows.back().AsDict().get();
}

// Looks the tables up without creating them, so the empty lists appear in the reply alone.
engine::JsonDict Answer(engine::JsonDict& world, const std::vector<std::string>& keys) {
    engine::JsonDict& tables = Tables(world);
    engine::JsonDict result;
    for (const std::string& key : keys) {
        const engine::JsonValue* rows = tables.Find(key);
        result.Set(key,
                   rows && rows->IsList() ? Copy(*rows) : engine::JsonValue(engine::JsonList{}));
    }
    return result;
}

engine::JsonDict HeldTables(engine::JsonDict& world, const std::vector<std::string>& keys) {
    engine::JsonDict result;
    auto& tables = Tables(world);
    for (const auto& key : keys)
        if (auto* rows = tables.Find(key); rows && rows->IsList()) result.Set(key, Copy(*rows));
    return result;
}

std::int64_t Int(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    return v && v->IsInteger() ? v->AsInteger() : 0;
}

bool Bool(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    return v && v->IsBool() && v->AsBool();
}

std::string Text(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    return v && v->IsString() ? v->AsString() : std::string();
}

std::optional<Vornex::DateTime> Date(const engine::JsonDict& row, const char* key) {
    auto* v = row.Find(key);
    if (!v || !v->IsString()) return std::nullopt;
    return Vornex::DateTime::TryParse(v->AsString());
}

// A row that lacks either date, or holds one that cannot be parsed, is never within.
bool Within(const engine::JsonDict& row, const Vornex::DateTime& now) {
    auto start = Date(row, "startDate");
    auto end = Date(row, "endDate");
    return start && end && *start <= now && now <= *end;
}

// Order and repeats are kept, so callers can pair two lists by position.
std::vector<std::int64_t> Ids(const engine::JsonDict& data, const char* key) {
    std::vector<std::int64_t> ids;
    if (auto* list = data.Find(key); list && list->IsList())
        for (auto& v : *list->AsList())
            if (v.IsInteger()) ids.push_back(v.AsInteger());
    return ids;
}

engine::JsonDict* FindRow(engine::JsonList& rows, const char* key, std::int64_t value) {
    for (auto& row : rows)
        if (row.IsDict() && Int(*row.AsDict(), key) == value) return row.AsDict().get();
    return nullptr;
}

// Returns the row by value, unlike FindRow, so it is meant for reading.
std::optional<engine::JsonDict> RowById(const engine::JsonList& rows, std::int64_t id) {
    for (const auto& row : rows)
        if (row.IsDict() && Int(*row.AsDict(), "id") == id) return *row.AsDict();
    return std::nullopt;
}

// Gives 1 for an empty table and 8 for ids 1, 2 and 7, as gaps are not filled.
std::int64_t NextId(const engine::JsonList& rows) {
    std::int64_t id = 0;
    for (auto& row : rows)
        if (row.IsDict()) id = std::max(id, Int(*row.AsDict(), "id"));
    return id + 1;
}

Reply Ok(engine::JsonDict result) {
    Reply reply;
    reply.result = std::move(result);
    return reply;
}

Reply Fail(int code) {
    Reply reply;
    reply.resultCode = code;
    return reply;
}

Reply Fail(Tarvik::ResultCodeType code) {
    return Fail(static_cast<int>(code));
}

}  // namespace tarvik_test::world_rows

namespace tarvik_test {

// Reads the file on every call.
engine::JsonList MasterRows(const std::string& table) {
    const auto path = std::filesystem::path(FakeGameServer::DefaultWorldFile()).parent_path() /
                      "masters" / (table + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = engine::Json::Parse(text);
    if (!parsed.IsList()) throw std::runtime_error("fake server: " + path.string() + " is no list");
    return *parsed.AsList();
}

}  // namespace tarvik_test
