// The one entry point that applies an API reply's rows to the user tables and writes their
// files.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/rx/ObservableType.h"

namespace engine::rx {
class WorkerPool;
}  // namespace engine::rx

namespace Tarvik {

// What one applied reply left behind: tables whose file failed to write (their rows stay
// applied, the full sync is flagged for the next login).
struct ReplyApplyOutcome {
    std::vector<std::string> failedTables;
};

// A reply the frame refuses whole: a row that is not an object, lacks an integer "id" or
// holds a value its column cannot take. Nothing was changed in memory or on disk.
class ReplyRejectedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReplyTable;

class UserReplyFrame {
public:
    // A reply key with the table it fills.
    struct KeyedTable {
        std::string key;
        const ReplyTable* table;
    };

    // Main thread. Checks and binds every row of every listed key (throws ReplyRejectedError
    // naming key and row, nothing changed), commits (upsert by id; deletionKeys' removals,
    // e.g. "userStorage" for the "deleted" object, after the rows), snapshots each named table
    // and starts its file write on the worker pool (writes of one table land in order). The
    // stream emits one outcome on the main thread once every write has finished, then
    // completes. A result that is no object applies as if every key were absent (every named
    // table still rewrites its file). A key no table takes is logged and skipped.
    static engine::rx::Observable<ReplyApplyOutcome> Apply(
        const engine::JsonValue& result, const std::vector<std::string>& keys,
        const std::vector<std::string>& deletionKeys = {});
    // Apply over tables already looked up (Apply resolves its keys through the registry).
    static engine::rx::Observable<ReplyApplyOutcome> ApplyTables(
        const engine::JsonValue& result, const std::vector<KeyedTable>& tables,
        const std::vector<KeyedTable>& deletionTables);
    // Completes on the main thread once no table write of the frame is pending.
    static engine::rx::Observable<engine::rx::Unit> WhenIdle();
    // The pool this runtime's frame writes on (null: the shared pool); for measurements.
    static void SetWorkerPool(engine::rx::WorkerPool* pool);
};

}  // namespace Tarvik
