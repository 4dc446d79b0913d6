#include "game/data/user/UserReplyFrame.h"

#include <atomic>
#include <map>
#include <memory>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"

namespace Tarvik {

namespace {

using Rows = std::vector<engine::JsonDict>;

struct ReplyRowStore {
    explicit ReplyRowStore(engine::Runtime&) {}
    std::map<std::string, Rows> tables;
    std::shared_ptr<std::atomic<int>> pending = std::make_shared<std::atomic<int>>(0);
};

ReplyRowStore& Store() {
    return engine::Runtime::Get().Service<ReplyRowStore>();
}

std::int64_t RowId(const engine::JsonDict& row) {
    return row.At("id").AsInteger();
}

// The list of a key as checked rows; throws naming key and row.
Rows CheckedRows(const engine::JsonDictPtr& result, const std::string& key) {
    Rows rows;
    if (!result) return rows;
    const engine::JsonValue* value = result->Find(key);
    if (!value || !value->IsList()) return rows;
    std::size_t index = 0;
    for (const engine::JsonValue& row : *value->AsList()) {
        const auto& dict = row.AsDict();
        const engine::JsonValue* id = dict ? dict->Find("id") : nullptr;
        if (!id || !id->IsInteger())
            throw ReplyRejectedError("reply row " + std::to_string(index) + " of " + key +
                                     " is no object with an integer id");
        rows.push_back(*dict);
        ++index;
    }
    return rows;
}

std::vector<std::int64_t> CheckedIds(const engine::JsonDictPtr& result, const std::string& key) {
    std::vector<std::int64_t> ids;
    if (!result) return ids;
    const engine::JsonValue* deleted = result->Find("deleted");
    if (!deleted || !deleted->IsDict()) return ids;
    const engine::JsonValue* list = deleted->AsDict()->Find(key);
    if (!list || !list->IsList()) return ids;
    for (const engine::JsonValue& id : *list->AsList()) {
        if (!id.IsInteger()) throw ReplyRejectedError("deleted id of " + key + " is no integer");
        ids.push_back(id.AsInteger());
    }
    return ids;
}

}  // namespace

engine::rx::Observable<ReplyApplyOutcome> UserReplyFrame::Apply(
    const engine::JsonValue& result, const std::vector<std::string>& keys,
    const std::vector<std::string>& deletionKeys) {
    const engine::JsonDictPtr& dict = result.AsDict();
    std::vector<std::pair<std::string, Rows>> updates;
    for (const auto& key : keys) updates.emplace_back(key, CheckedRows(dict, key));
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> removals;
    for (const auto& key : deletionKeys) removals.emplace_back(key, CheckedIds(dict, key));

    ReplyRowStore& store = Store();
    std::vector<std::string> named;
    for (auto& [key, rows] : updates) {
        Rows& table = store.tables[key];
        for (auto& row : rows) {
            auto it = std::find_if(table.begin(), table.end(), [&](const engine::JsonDict& r) {
                return RowId(r) == RowId(row);
            });
            if (it == table.end()) {
                table.push_back(row);
            } else {
                for (auto& [name, value] : row) it->Set(name, value);
            }
        }
        named.push_back(key);
    }
    for (auto& [key, ids] : removals) {
        Rows& table = store.tables[key];
        for (std::int64_t id : ids) {
            auto it = std::find_if(table.begin(), table.end(),
                                   [&](const engine::JsonDict& r) { return RowId(r) == id; });
            if (it != table.end()) table.erase(it);
        }
        if (std::find(named.begin(), named.end(), key) == named.end()) named.push_back(key);
    }

    const std::string folder = Vornex::SaveLocationConstants::UserData();
    std::vector<engine::rx::Observable<std::string>> writes;
    for (const auto& key : named) {
        engine::JsonList list;
        for (auto& row : store.tables[key]) list.emplace_back(row);
        std::string text = engine::Json::Write(engine::JsonDict{{"data", engine::JsonValue(list)}});
        auto pending = store.pending;
        ++*pending;
        writes.push_back(engine::rx::Start([folder, key, text, pending]() -> std::string {
            std::string failed;
            try {
                Vornex::ExIO::WriteAllText(folder, key + ".json", text);
            } catch (...) {
                failed = key;
            }
            --*pending;
            return failed;
        }));
    }
    return engine::rx::WhenAll(std::move(writes))
        .ObserveOnMainThread()
        .Select([](const std::vector<std::string>& results) {
            ReplyApplyOutcome outcome;
            for (const auto& name : results)
                if (!name.empty()) outcome.failedTables.push_back(name);
            return outcome;
        });
}

engine::rx::Observable<engine::rx::Unit> UserReplyFrame::WhenIdle() {
    auto pending = Store().pending;
    return engine::rx::EveryUpdate()
        .Where([pending](std::int64_t) { return pending->load() == 0; })
        .First()
        .AsUnitObservable();
}

std::vector<engine::JsonDict> UserReplyFrame::RowsOf(const std::string& key) {
    auto& tables = Store().tables;
    auto it = tables.find(key);
    return it == tables.end() ? Rows() : it->second;
}

}  // namespace Tarvik
