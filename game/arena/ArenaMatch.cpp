/*
 * Reads the server's rival list from JSON into plain structs, dropping or zeroing what it cannot
 * use instead of failing, and gives access to the ArenaMatch that the runtime holds as a service.
 */
#include "game/arena/ArenaMatch.h"

#include "engine/runtime/Runtime.h"

namespace Tarvik {

namespace {

std::int64_t IntOf(const engine::JsonDict& row, const char* key) {
    const engine::JsonValue* v = row.Find(key);
    return v && v->IsInteger() ? v->AsInteger() : 0;
}

}  // namespace

ArenaMatch& ArenaMatch::Of(engine::Runtime& runtime) {
    return runtime.Service<ArenaMatch>();
}

std::vector<ArenaRival> ArenaMatch::ReadRivals(const engine::JsonDict* result) {
    std::vector<ArenaRival> out;
    const engine::JsonValue* list = result ? result->Find("arenaRivalList") : nullptr;
    if (!list || !list->IsList()) return out;
    for (const engine::JsonValue& entry : *list->AsList()) {
        if (!entry.IsDict()) continue;
        const engine::JsonDict& row = *entry.AsDict();
        ArenaRival rival;
        rival.userId = IntOf(row, "userId");
        // A missing or non-integer id reads as 0 and is caught here with the negative ones, so
        // each listed rival has a positive userId.
        if (rival.userId <= 0) continue;
        if (const engine::JsonValue* name = row.Find("name"); name && name->IsString())
            rival.name = name->AsString();
        rival.stageId = IntOf(row, "stageId");
        if (const engine::JsonValue* ids = row.Find("characterIds"); ids && ids->IsList())
            for (const engine::JsonValue& id : *ids->AsList()) {
                if (rival.characterIds.size() == kPartySize) break;
                // A bad entry becomes 0 instead of being skipped, so later characters keep their
                // slots: 12, null, 7 reads as 12, 0, 7.
                rival.characterIds.push_back(id.IsInteger() ? id.AsInteger() : 0);
            }
        out.push_back(std::move(rival));
    }
    return out;
}

}  // namespace Tarvik
