// Applies one API reply to the user tables on the main thread and writes their files on workers.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/rx/Observable.h"

namespace Tarvik {

// What one applied reply left behind: tables whose file failed to write (their rows stay
// applied, the full sync is flagged for the next login).
struct ReplyApplyOutcome {
    std::vector<std::string> failedTables;
};

// A reply the frame refuses whole: a row that is not an object, lacks an integer "id" or holds
// a value its column cannot take. Nothing was changed in memory or on disk.
class ReplyRejectedError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class UserReplyFrame {
public:
    // Main thread. Checks every row of every listed key (throws ReplyRejectedError naming key
    // and row, nothing changed), commits (upsert by id; deletionKeys' removals after the rows),
    // and writes each named table's file on the worker pool. The stream emits one outcome on
    // the main thread once every write has finished, then completes. A result that is no object
    // applies as if every key were absent.
    static engine::rx::Observable<ReplyApplyOutcome> Apply(
        const engine::JsonValue& result, const std::vector<std::string>& keys,
        const std::vector<std::string>& deletionKeys = {});
    // Completes on the main thread once no table write of the frame is pending.
    static engine::rx::Observable<engine::rx::Unit> WhenIdle();

    // The rows a key holds, in table order (stands in for the tables until they land).
    static std::vector<engine::JsonDict> RowsOf(const std::string& key);
};

}  // namespace Tarvik
