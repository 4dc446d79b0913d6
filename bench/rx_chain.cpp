// Cost of a where/select chain over 1,000 values against the plain loop it stands for.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/rx/Rx.h"

using namespace engine::rx;

namespace {

constexpr int kValues = 1000;

void PlainLoop(benchmark::State& state) {
    std::vector<int> values(kValues);
    for (int i = 0; i < kValues; ++i) values[i] = i;
    for (auto _ : state) {
        long long sum = 0;
        for (int v : values)
            if (v % 2 == 0) sum += v * 3;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(PlainLoop);

// Building, subscribing and running the chain each time.
void RangeWhereSelect(benchmark::State& state) {
    for (auto _ : state) {
        long long sum = 0;
        Range(0, kValues)
            .Where([](int v) { return v % 2 == 0; })
            .Select([](int v) { return v * 3; })
            .Subscribe([&sum](int v) { sum += v; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(RangeWhereSelect);

// A long-lived chain on a subject, as a per-frame path would have it.
void SubjectWhereSelect(benchmark::State& state) {
    Subject<int> source;
    long long sum = 0;
    auto d = source.Where([](int v) { return v % 2 == 0; })
                 .Select([](int v) { return v * 3; })
                 .Subscribe([&sum](int v) { sum += v; });
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) source.OnNext(i);
        benchmark::DoNotOptimize(sum);
    }
    d.Dispose();
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(SubjectWhereSelect);

}  // namespace
