// GetUserData of the fixture world over loopback against the fake game server: the whole call
// (35 tables bound, applied and written to their files), and the share of it the main thread
// spends (the rest is the server, the socket and the workers writing files).
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/LoopbackBench.h"
#include "game/api/ApiCallWait.h"
#include "game/api/session/GetUserDataHttpClient.h"

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void GetUserDataOverLoopback(benchmark::State& state) {
    tarvik_bench::LoopbackBench loopback;
    double mainCpu = 0;
    for (auto _ : state) {
        const double before = ThreadCpuSeconds();
        auto wait = Tarvik::ApiCallWait::Start(
            std::make_shared<Tarvik::GetUserDataHttpClient>()->CallAPI(false));
        loopback.StepUntil([&] { return wait->IsDone(); });
        mainCpu += ThreadCpuSeconds() - before;
        if (wait->IsFailed()) state.SkipWithError("the call failed");
    }
    state.counters["main_thread_cpu_us"] =
        benchmark::Counter(mainCpu * 1e6, benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GetUserDataOverLoopback)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
