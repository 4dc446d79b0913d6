/*
 * Runs one stage of the master load over the loader's tables, either group by group on the calling
 * thread or as one pool job per table. Both ways end in RunAllTables, which passes a name filter
 * to the five group functions; a pool job's filter accepts a single name, so the job walks every
 * group but runs one table. The pool run shares a mutex, a counter and a failure text with its
 * jobs, and blocks until the counter reaches zero.
 */
#include "bench/master_stages/MasterStages.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/WorkerPool.h"
#include "framework/ext/ExIO.h"

#include "game/data/master/MasterLoaderTable.h"

namespace master_stages {

namespace {

#define MASTER_STAGES_NAME_(Name) #Name,
constexpr std::array kLoadedTables{TARVIK_MASTER_LOADED_TABLES(MASTER_STAGES_NAME_)};
#undef MASTER_STAGES_NAME_

#define MASTER_STAGES_TABLE_(Name) &Tarvik::MasterLoaderTableOf##Name(),
const std::array kLoaderTables{TARVIK_MASTER_LOADED_TABLES(MASTER_STAGES_TABLE_)};
#undef MASTER_STAGES_TABLE_

bool IsLoaded(std::string_view name) {
    // Comparing with a string_view compares the text, not the pointers held in the array.
    return std::find(kLoadedTables.begin(), kLoadedTables.end(), name) != kLoadedTables.end();
}

}  // namespace

void RunAllTables(const std::string& folder, int stage, const TableFilter& only) {
    const TableFilter filter = only ? only : TableFilter(IsLoaded);
    RunArenaCafeTables(folder, stage, filter);
    RunCharacterTables(folder, stage, filter);
    RunEnemyGachaTables(folder, stage, filter);
    RunItemMissionTables(folder, stage, filter);
    RunStageTables(folder, stage, filter);
}

void RunAllTablesOnPool(const std::string& folder, int stage, engine::rx::WorkerPool& pool) {
    std::vector<std::pair<std::uintmax_t, std::string>> bySize;
    // Both lists follow the loader's order: a table's stages know it by its name in the first.
    for (std::size_t i = 0; i < kLoaderTables.size(); ++i) {
        std::error_code error;
        auto size = std::filesystem::file_size(
            Vornex::ExIO::PathCombine(folder, kLoaderTables[i]->fileName()), error);
        // A file whose size can't be read counts as 0 and sorts last; its job is still posted, so
        // the stage itself meets the problem.
        bySize.emplace_back(error ? 0 : size, std::string(kLoadedTables[i]));
    }
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::mutex mutex;
    std::condition_variable done;
    // Holds the full count before the first post, so a quick job can't bring it to zero while
    // others are still unposted.
    std::size_t remaining = bySize.size();
    std::string failure;
    for (const auto& [size, name] : bySize) {
        // The job keeps its own copy of the name; the rest are references to this call's locals,
        // which must stay alive until the wait below ends.
        pool.Post([&, name = name] {
            // Counted down even when the stage throws (the pool logs it), so the wait ends.
            struct CountDown {
                std::mutex& mutex;
                std::condition_variable& done;
                std::size_t& remaining;
                ~CountDown() {
                    std::lock_guard lock(mutex);
                    // Notified under the lock, so the waiter can't return and destroy the
                    // condition variable during the call.
                    if (--remaining == 0) done.notify_one();
                }
            } countDown{mutex, done, remaining};
            try {
                RunAllTables(folder, stage, [&name](std::string_view n) { return n == name; });
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                // Written before countDown's destructor runs, so the waiter sees it; if several
                // tables fail, the last one written is reported.
                failure = name + ": " + e.what();
            }
        });
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return remaining == 0; });
    // A stage that failed on a worker fails the run here, not only in the pool's log.
    if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace master_stages
