// Applies and saves one reply of 35 user tables and 5,000 rows through the reply frame on a
// live runtime: the total until the continuation, the main thread's share (check, bind,
// commit, snapshot), and the same with a one-thread pool to show what the pool gains.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "bench/user_reply_tables/UserReplyBenchTables.h"
#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/WorkerPool.h"
#include "framework/crypto/Aes.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/ext/ExIO.h"
#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserReplyTables.h"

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

// The frame's two fanned-out stages on their own, to see which one scales: every table's
// staging (the reply's rows bound into copies) and every table's write (serialize, encipher,
// atomic file write), each run over a pool of range(0) threads, the caller waiting.
template <class Job>
void RunOnPool(engine::rx::WorkerPool& pool, std::size_t count, const Job& job) {
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    for (std::size_t i = 0; i < count; ++i)
        pool.Post([&, i] {
            job(i);
            std::lock_guard lock(mutex);
            if (++done == count) finished.notify_one();
        });
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done == count; });
}

void BM_ReplyStagingOnly(benchmark::State& state) {
    Fixture fixture(MemoryFolder());
    engine::rx::WorkerPool pool(static_cast<std::size_t>(state.range(0)));
    auto& data = *fixture.result.AsDict();
    for (auto _ : state)
        RunOnPool(pool, fixture.keyed.size(), [&](std::size_t i) {
            auto& [key, table] = fixture.keyed[i];
            benchmark::DoNotOptimize(table->Stage(data.At(key).AsList().get(), nullptr));
        });
}

void BM_ReplyWritesOnly(benchmark::State& state) {
    Fixture fixture(MemoryFolder());
    engine::rx::WorkerPool pool(static_cast<std::size_t>(state.range(0)));
    auto& data = *fixture.result.AsDict();
    std::vector<std::function<void()>> writes;
    for (auto& [key, table] : fixture.keyed) {
        auto staged = table->Stage(data.At(key).AsList().get(), nullptr);
        staged->Commit();
        writes.push_back(staged->Snapshot());
    }
    for (auto _ : state) RunOnPool(pool, writes.size(), [&](std::size_t i) { writes[i](); });
}

// The write split in two: the rows made the file's bytes (serialize, encipher), and those
// bytes written to files atomically (one folder, as the tables' files lie).
void BM_ReplyEncodeOnly(benchmark::State& state) {
    Fixture fixture(MemoryFolder());
    engine::rx::WorkerPool pool(static_cast<std::size_t>(state.range(0)));
    auto& data = *fixture.result.AsDict();
    for (auto& [key, table] : fixture.keyed)
        table->Stage(data.At(key).AsList().get(), nullptr)->Commit();
    const Vornex::AesKey key = Vornex::Aes::DeriveKey("bench", "bench salt");
    for (auto _ : state)
        RunOnPool(pool, fixture.keyed.size(), [&](std::size_t i) {
            benchmark::DoNotOptimize(Vornex::Aes::Encrypt(fixture.keyed[i].table->RowsJson(), key));
        });
}

void BM_ReplyFileWritesOnly(benchmark::State& state) {
    Fixture fixture(MemoryFolder());
    engine::rx::WorkerPool pool(static_cast<std::size_t>(state.range(0)));
    auto& data = *fixture.result.AsDict();
    const Vornex::AesKey key = Vornex::Aes::DeriveKey("bench", "bench salt");
    std::vector<std::vector<std::uint8_t>> bytes;
    for (auto& [name, table] : fixture.keyed) {
        table->Stage(data.At(name).AsList().get(), nullptr)->Commit();
        bytes.push_back(Vornex::Aes::Encrypt(table->RowsJson(), key));
    }
    auto folder = (fixture.dir / "files").string();
    for (auto _ : state)
        RunOnPool(pool, bytes.size(), [&](std::size_t i) {
            Vornex::ExIO::WriteAllBytes(folder, "table" + std::to_string(i), bytes[i]);
        });
}

// The frame's steps one after another as the frame runs them, each timed on the calling
// thread: staging spread over the pool, the commits, the snapshots (drain 0: each write posted
// at once, as the frame does; drain 1: every snapshot first, then one drain job per thread),
// and the wait for the last write.
void BM_ReplyFrameSteps(benchmark::State& state) {
    Fixture fixture(MemoryFolder());
    engine::rx::WorkerPool pool(static_cast<std::size_t>(state.range(0)));
    auto& data = *fixture.result.AsDict();
    const std::size_t count = fixture.keyed.size();
    double stage = 0, commit = 0, snapshot = 0, tail = 0;
    auto now = [] { return std::chrono::steady_clock::now(); };
    auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    for (auto _ : state) {
        std::vector<std::unique_ptr<Tarvik::StagedReplyTable>> staged(count);
        auto t0 = now();
        RunOnPool(pool, count, [&](std::size_t i) {
            auto& [key, table] = fixture.keyed[i];
            staged[i] = table->Stage(data.At(key).AsList().get(), nullptr);
        });
        auto t1 = now();
        for (auto& part : staged) part->Commit();
        auto t2 = now();
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t done = 0;
        auto landed = [&] {
            std::lock_guard lock(mutex);
            if (++done == count) finished.notify_one();
        };
        std::vector<std::function<void()>> jobs;
        std::atomic<std::size_t> next{0};
        std::size_t drainers = 0, exited = 0;
        if (state.range(1) == 0) {
            // Each write posted as its snapshot is taken, while the next table is copied.
            for (auto& part : staged)
                pool.Post([&, job = part->Snapshot()] {
                    job();
                    landed();
                });
        } else {
            // Every snapshot first, then one drain job per thread taking the writes in turn.
            for (auto& part : staged) jobs.push_back(part->Snapshot());
            drainers = pool.ThreadCount();
            for (std::size_t d = 0; d < drainers; ++d)
                pool.Post([&] {
                    for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) {
                        jobs[i]();
                        landed();
                    }
                    // The loop's state lives on the caller's stack: it waits for every drainer.
                    std::lock_guard lock(mutex);
                    if (++exited == drainers) finished.notify_one();
                });
        }
        auto t3 = now();
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return done == count && exited == drainers; });
        }
        auto t4 = now();
        stage += ms(t0, t1);
        commit += ms(t1, t2);
        snapshot += ms(t2, t3);
        tail += ms(t3, t4);
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["stage_ms"] = stage / n;
    state.counters["commit_ms"] = commit / n;
    state.counters["snapshot_ms"] = snapshot / n;
    state.counters["tail_ms"] = tail / n;
}
BENCHMARK(BM_ReplyFrameSteps)
    ->ArgNames({"threads", "drain"})
    ->ArgsProduct({{1, 4}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReplyEncodeOnly)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyFileWritesOnly)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStagingOnly)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyWritesOnly)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ApplyReplySharedPool)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyReplyOneThread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyReplySharedPoolInMemory)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyReplyOneThreadInMemory)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
