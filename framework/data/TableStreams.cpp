/*
 * Splits table work between threads: slow work runs on a worker, and read results are applied on
 * the main thread.
 */
#include "framework/data/TableStreams.h"

#include <utility>

#include "engine/rx/Observable.h"

namespace Vornex {

TableStreams::UnitStream TableStreams::OnWorker(std::function<void()> work) {
    return engine::rx::Start(std::move(work));
}

TableStreams::UnitStream TableStreams::ReadThenApply(std::function<std::function<void()>()> read) {
    // ObserveOnMainThread has to precede Select, or apply would run on the worker.
    return engine::rx::Start(std::move(read))
        .ObserveOnMainThread()
        .Select([](const std::function<void()>& apply) {
            apply();
            return engine::rx::Unit{};
        });
}

}  // namespace Vornex
