#include "game/data/master/MasterDataLoader.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/rx/WorkerPool.h"
#include "framework/ext/ExIO.h"
#include "game/data/local/LocalAssetVersionRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterLoaderTable.h"

namespace Tarvik {

namespace {

#define TARVIK_MASTER_LOADED_TABLE_(Name) &MasterLoaderTableOf##Name(),

const std::vector<const MasterLoaderTable*>& LoadedTables() {
    static const std::vector<const MasterLoaderTable*> tables{
        TARVIK_MASTER_LOADED_TABLES(TARVIK_MASTER_LOADED_TABLE_)};
    return tables;
}

// One table's prepare step as the worker left it: the rows to swap in, or why it failed.
struct PrepareResult {
    PreparedMasterTable prepared;
    bool failed = false;
    std::string error;
};

// Runs one table's prepare step, keeping what it threw in the result.
template <class Prepare>
void PrepareOne(PrepareResult& result, const Prepare& prepare) {
    try {
        prepare();
    } catch (const std::exception& e) {
        result.failed = true;
        result.error = e.what();
    } catch (...) {
        result.failed = true;
        result.error = "unknown error";
    }
}

// The read buffers of a load: a job borrows a set and gives it back, so the next table of
// its thread reuses the pages the last one touched. All are freed when the load ends.
class BufferShelf {
public:
    std::unique_ptr<Vornex::TableReadBuffers> Take() {
        std::lock_guard lock(mutex_);
        if (free_.empty()) return std::make_unique<Vornex::TableReadBuffers>();
        auto buffers = std::move(free_.back());
        free_.pop_back();
        return buffers;
    }
    void Give(std::unique_ptr<Vornex::TableReadBuffers> buffers) {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(buffers));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Vornex::TableReadBuffers>> free_;
};

std::vector<PrepareResult> PrepareAll(const std::string& folder, engine::rx::WorkerPool* pool) {
    const auto& tables = LoadedTables();
    std::vector<PrepareResult> results(tables.size());
    // The largest files first: a table's prepare time follows its file's size, and the
    // longest one posted last would hold the whole load up after the others are done. On
    // one thread, the first file sizes the buffers for all the others.
    std::vector<std::uintmax_t> sizes(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        std::error_code error;
        auto size = std::filesystem::file_size(
            Vornex::ExIO::PathCombine(folder, tables[i]->fileName()), error);
        sizes[i] = error ? 0 : size;
    }
    std::vector<std::size_t> order(tables.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    if (!pool) {
        Vornex::TableReadBuffers buffers;
        for (std::size_t i : order)
            PrepareOne(results[i],
                       [&] { results[i].prepared = tables[i]->prepare(folder, buffers); });
        return results;
    }
    BufferShelf shelf;
    std::mutex mutex;
    std::condition_variable done;
    std::size_t remaining = tables.size();
    for (std::size_t i : order) {
        // Each job writes its own slot only; the count under the lock orders those writes
        // before the main thread reads them.
        pool->Post([&, i] {
            PrepareOne(results[i], [&] {
                auto buffers = shelf.Take();
                results[i].prepared = tables[i]->prepare(folder, *buffers);
                shelf.Give(std::move(buffers));
            });
            std::lock_guard lock(mutex);
            if (--remaining == 0) done.notify_one();
        });
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return remaining == 0; });
    return results;
}

// The device no longer holds a usable copy of these files: the next content check fetches
// them again. The record is saved only when it changed, so a record not loaded yet is never
// overwritten with an empty one.
void ForgetDownloads(const std::vector<std::string>& fileNames) {
    if (fileNames.empty()) return;
    auto before = LocalAssetVersionRepository::Count();
    LocalAssetVersionRepository::DeleteAllBy([&](const LocalAssetVersionEntity& row) {
        for (auto& name : fileNames)
            if (row.AssetFileName() == name) return true;
        return false;
    });
    if (LocalAssetVersionRepository::Count() == before) return;
    try {
        LocalAssetVersionRepository::SaveSync(true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MasterDataLoader: the download record was not saved: ") +
                           e.what());
    }
}

}  // namespace

std::vector<std::string> MasterDataLoader::Load() {
    return Load(MasterItemRepository::DownloadFolder());
}

std::vector<std::string> MasterDataLoader::Load(const std::string& folder) {
    return Load(folder, &engine::rx::WorkerPool::Shared());
}

std::vector<std::string> MasterDataLoader::Load(const std::string& folder,
                                                engine::rx::WorkerPool* pool) {
    engine::AssertMainThread("MasterDataLoader::Load");
    // A job of this pool waiting on the pool could wait for itself.
    if (pool && pool->IsWorkerThread()) pool = nullptr;
    auto results = PrepareAll(folder, pool);
    const auto& tables = LoadedTables();
    std::vector<std::string> failed;
    std::vector<std::string> failedFiles;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].failed) {
            engine::Log::Error("MasterDataLoader: " + tables[i]->name() +
                               " keeps its rows: " + results[i].error);
            failed.push_back(tables[i]->name());
            failedFiles.push_back(tables[i]->fileName());
            continue;
        }
        results[i].prepared.Swap();
    }
    ForgetDownloads(failedFiles);
    return failed;
}

#define TARVIK_MASTER_DELETE_(Name) MasterLoaderTableOf##Name().deleteAll();

void MasterDataLoader::Delete(){TARVIK_MASTER_ALL_TABLES(TARVIK_MASTER_DELETE_)}
#define TARVIK_MASTER_NAME_(Name) MasterLoaderTableOf##Name().name(),

std::vector<std::string> MasterDataLoader::LoadOrder() {
    return {TARVIK_MASTER_LOADED_TABLES(TARVIK_MASTER_NAME_)};
}

std::vector<std::string> MasterDataLoader::DeleteOrder() {
    return {TARVIK_MASTER_ALL_TABLES(TARVIK_MASTER_NAME_)};
}

}  // namespace Tarvik
