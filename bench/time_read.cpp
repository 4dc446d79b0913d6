// The per-component cost of reading the frame's step: Time::DeltaTime on the current runtime,
// beside a pointer read under a lock (how the current runtime was found before) and a plain
// read, on one thread and on several at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>

#include "engine/runtime/Runtime.h"

namespace {

engine::Runtime& BenchRuntime() {
    static auto runtime = [] {
        engine::RuntimeOptions options;
        options.persistentDataPath = "/tmp/tarvik-bench";
        return std::make_unique<engine::Runtime>(options);
    }();
    return *runtime;
}

void BM_DeltaTime(benchmark::State& state) {
    if (state.thread_index() == 0) BenchRuntime().Step(1.0f / 60);
    float sum = 0;
    for (auto _ : state) {
        sum += engine::Time::DeltaTime();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DeltaTime)->Threads(1)->Threads(4);

// The former lookup's shape: the newest runtime read under a process-wide lock.
void BM_LockedPointerRead(benchmark::State& state) {
    static std::mutex mutex;
    static float value = 1.0f / 60;
    static float* current = &value;
    float sum = 0;
    for (auto _ : state) {
        float* read;
        {
            std::lock_guard lock(mutex);
            read = current;
        }
        sum += *read;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LockedPointerRead)->Threads(1)->Threads(4);

}  // namespace
