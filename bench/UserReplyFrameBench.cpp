// Applies and saves one reply of 35 user tables and 5,000 rows through the reply frame on a
// live runtime: the total until the continuation, the main thread's share (check, bind,
// commit, snapshot), and the same with a one-thread pool to show what the pool gains.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "bench/user_reply_tables/UserReplyBenchTables.h"
#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/WorkerPool.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "game/data/user/UserReplyFrame.h"

namespace {

using reply_bench::kTables;
constexpr int kRows = 5000;

reply_bench::Tables MakeTables() {
    static_assert(reply_bench::kTables == 5 * reply_bench::kTablesPerPart);
    reply_bench::Tables tables;
    reply_bench::AddTablesPart0(tables);
    reply_bench::AddTablesPart1(tables);
    reply_bench::AddTablesPart2(tables);
    reply_bench::AddTablesPart3(tables);
    reply_bench::AddTablesPart4(tables);
    return tables;
}

struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    reply_bench::Tables tables = MakeTables();
    std::vector<Tarvik::UserReplyFrame::KeyedTable> keyed;
    engine::JsonValue result;

    explicit Fixture(const std::filesystem::path& base)
        : dir(base / ("tarvik-bench-reply-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
        engine::RuntimeOptions options;
        options.persistentDataPath = dir.string();
        runtime = std::make_unique<engine::Runtime>(options);
        Vornex::PathManager::SetPersistentDataPath(dir.string());
        std::string json = "{";
        int row = 0;
        for (int t = 0; t < kTables; ++t) {
            auto key = "bench" + std::to_string(t);
            keyed.push_back({key, tables[static_cast<std::size_t>(t)].get()});
            json += (t ? ",\"" : "\"") + key + "\":[";
            int rows = kRows / kTables + (t < kRows % kTables ? 1 : 0);
            for (int r = 0; r < rows; ++r, ++row)
                json += (r ? "," : "") + std::string("{\"id\":") + std::to_string(row) +
                        ",\"userId\":77,\"masterId\":" + std::to_string(1000 + row) +
                        ",\"level\":" + std::to_string(row % 90) +
                        ",\"count\":" + std::to_string(row * 3) + ",\"name\":\"row " +
                        std::to_string(row) +
                        "\",\"updatedDate\":\"2026/12/27 10:00:00\",\"enable\":true}";
            json += "]";
        }
        json += "}";
        result = engine::Json::Parse(json);
    }
    ~Fixture() {
        engine::rx::WorkerPool::Shared().WaitIdle();
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
};

// Every file write is flushed to the device (atomic saves), so the disk's flush time is part
// of the total; the memory-backed runs show the frame's own cost.
std::filesystem::path DiskFolder() {
    return std::filesystem::temp_directory_path();
}
std::filesystem::path MemoryFolder() {
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : DiskFolder();
}

void ApplyReply(benchmark::State& state, const std::filesystem::path& base, std::size_t threads) {
    Fixture fixture(base);
    std::optional<engine::rx::WorkerPool> own;
    if (threads) {
        own.emplace(threads);
        Tarvik::UserReplyFrame::SetWorkerPool(&*own);
    }
    double mainSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool done = false;
        Tarvik::UserReplyFrame::ApplyTables(fixture.result, fixture.keyed, {})
            .Subscribe([&](const Tarvik::ReplyApplyOutcome&) { done = true; });
        auto applied = std::chrono::steady_clock::now();
        while (!done) fixture.runtime->Step(1.0f / 60.0f);
        auto end = std::chrono::steady_clock::now();
        mainSeconds += std::chrono::duration<double>(applied - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["main_ms"] =
        benchmark::Counter(mainSeconds * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["pool_threads"] =
        static_cast<double>(threads ? threads : engine::rx::WorkerPool::Shared().ThreadCount());
    Tarvik::UserReplyFrame::SetWorkerPool(nullptr);
}

void BM_ApplyReplySharedPool(benchmark::State& state) {
    ApplyReply(state, DiskFolder(), 0);
}
void BM_ApplyReplyOneThread(benchmark::State& state) {
    ApplyReply(state, DiskFolder(), 1);
}
void BM_ApplyReplySharedPoolInMemory(benchmark::State& state) {
    ApplyReply(state, MemoryFolder(), 0);
}
void BM_ApplyReplyOneThreadInMemory(benchmark::State& state) {
    ApplyReply(state, MemoryFolder(), 1);
}

BENCHMARK(BM_ApplyReplySharedPool)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyReplyOneThread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyReplySharedPoolInMemory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyReplyOneThreadInMemory)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
