/*
 * Answers three profile changes on the fake server: the name, the symbol and the favourite
 * character. A handler reads its value from the call, refuses a missing one with
 * RequestParameterIsNull and an unacceptable one with InvalidArgument, and then hands it to
 * SetColumn. SetColumn comes last because it is the step that writes the account row and builds
 * the reply.
 */
#include "tests/support/world/ProfileHandlers.h"

#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "game/api/ResultCodeType.h"
#include "game/shell/ui/validation/NameValidator.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/world/WorldRows.h"

namespace tarvik_test {

namespace {

using namespace world_rows;
using Code = Tarvik::ResultCodeType;

// An absent key and a value that is no number both give nullopt, which the callers answer as a
// missing parameter. A double is cut toward zero, so 60001.9 is read as 60001.
std::optional<std::int64_t> IntValue(const engine::JsonDict& data, const char* key) {
    const engine::JsonValue* value = data.Find(key);
    if (!value) return std::nullopt;
    if (value->IsInteger()) return value->AsInteger();
    if (value->IsDouble()) return static_cast<std::int64_t>(value->AsDouble());
    return std::nullopt;
}

// Whether the account holds a row of the table whose column has the value (and, for items,
// a quantity above 0).
bool Holds(engine::JsonDict& world, const char* table, const char* column, std::int64_t value,
           bool counted) {
    for (const engine::JsonValue& entry : Rows(world, table)) {
        if (!entry.IsDict()) continue;
        const engine::JsonDict& row = *entry.AsDict();
        if (Int(row, column) != value) continue;
        // An item row with quantity 0 does not count as held, and the search goes on to later
        // rows. Character rows are looked up with counted false, so their quantity is not read.
        if (!counted || Int(row, "quantity") > 0) return true;
    }
    return false;
}

Reply SetColumn(engine::JsonDict& world, const char* column, engine::JsonValue value) {
    engine::JsonDict* row = AccountRow(world);
    if (!row) return Fail(Code::UserNotFound);
    row->Set(column, std::move(value));
    return Ok(Answer(world, {"userBasicInfo"}));
}

}  // namespace

void RegisterProfileHandlers(FakeGameServer& server) {
    server.Handle("ChangeName", [](const FakeGameServer::Call& call, engine::JsonDict& world) {
        const engine::JsonDict data = call.Data();
        const engine::JsonValue* name = data.Find("Name");
        if (!name || !name->IsString() || name->AsString().empty())
            return Fail(Code::RequestParameterIsNull);
        const std::string& text = name->AsString();
        // Order matters: the length is taken only of text already known to be valid UTF-8. A name
        // exactly at the limit passes.
        if (!Tarvik::NameValidator::IsValidUtf8(text) ||
            Tarvik::NameValidator::Length(text) >
                static_cast<std::size_t>(Tarvik::NameValidator::kNameLengthLimit))
            return Fail(Code::InvalidArgument);
        return SetColumn(world, "name", *name);
    });
    server.Handle("SetProfileSymbol",
                  [](const FakeGameServer::Call& call, engine::JsonDict& world) {
                      const auto symbol = IntValue(call.Data(), "Symbol");
                      if (!symbol) return Fail(Code::RequestParameterIsNull);
                      // Both bounds belong to the range, and the item must also be held with a
                      // quantity above 0.
                      if (*symbol < 60000 || *symbol > 69999 ||
                          !Holds(world, "userItem", "itemId", *symbol, true))
                          return Fail(Code::InvalidArgument);
                      return SetColumn(world, "symbol", engine::JsonValue(*symbol));
                  });
    server.Handle("SetProfileFavoriteChara",
                  [](const FakeGameServer::Call& call, engine::JsonDict& world) {
                      const auto chara = IntValue(call.Data(), "FavoriteCharaId");
                      if (!chara) return Fail(Code::RequestParameterIsNull);
                      if (!Holds(world, "userCharacterGroup", "characterId", *chara, false))
                          return Fail(Code::InvalidArgument);
                      return SetColumn(world, "favoriteCharaId", engine::JsonValue(*chara));
                  });
}

}  // namespace tarvik_test
