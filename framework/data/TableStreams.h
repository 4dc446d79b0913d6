// The worker-pool legs of the tables' save and load streams, out of line so that the table
// templates need only the stream type.
#pragma once

#include <functional>

#include "engine/rx/ObservableType.h"

namespace Vornex {

class TableStreams {
public:
    TableStreams() = delete;

    using UnitStream = engine::rx::Observable<engine::rx::Unit>;

    // Runs `work` on a worker for each subscription; emits one unit there and completes, or
    // ends with what it throws.
    static UnitStream OnWorker(std::function<void()> work);
    // Runs `read` on a worker; the step it returns runs on the main thread, which then emits
    // one unit and completes. What either throws ends the stream.
    static UnitStream ReadThenApply(std::function<std::function<void()>()> read);
};

}  // namespace Vornex
