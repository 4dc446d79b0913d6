// Resident memory of a client process with a runtime and nothing loaded, beside the same
// process before anything of the client is made. Each figure is read in a child forked from
// this program before either was made, so the pages one child touches never count in the
// other's; the children share the bench program's own pages, which the bare figure is.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/client/ClientSetup.h"

namespace {

// VmRSS and VmHWM of this process, in KiB.
std::pair<long, long> ResidentKiB() {
    std::ifstream status("/proc/self/status");
    long rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::stol(line.substr(6));
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6));
    }
    return {rss, peak};
}

// Runs `measure` in a child and gives back the figures it read there.
std::pair<long, long> InChild(const std::function<std::pair<long, long>()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(fds[0]);
        const auto figures = measure();
        const long out[2] = {figures.first, figures.second};
        const bool written = write(fds[1], out, sizeof out) == sizeof out;
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    long in[2] = {0, 0};
    const bool read_ = read(fds[0], in, sizeof in) == sizeof in;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the measuring child failed");
    return {in[0], in[1]};
}

void Report(benchmark::State& state, std::pair<long, long> figures) {
    state.counters["rss_MiB"] = static_cast<double>(figures.first) / 1024.0;
    state.counters["peak_MiB"] = static_cast<double>(figures.second) / 1024.0;
}

// The floor: the bench program as it stands, nothing of the client made.
void BM_BareProcess(benchmark::State& state) {
    std::pair<long, long> figures;
    for (auto _ : state) figures = InChild(ResidentKiB);
    Report(state, figures);
}
BENCHMARK(BM_BareProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// The client set up on a runtime, one frame stepped, no scene loaded.
void BM_EmptyClientProcess(benchmark::State& state) {
    std::pair<long, long> figures;
    for (auto _ : state)
        figures = InChild([] {
            engine::RuntimeOptions options;
            options.persistentDataPath =
                (std::filesystem::temp_directory_path() / "tarvik-bench-empty").string();
            engine::Runtime runtime(options);
            Tarvik::SetUpClient(runtime);
            runtime.Step(1.0f / 60);
            return ResidentKiB();
        });
    Report(state, figures);
}
BENCHMARK(BM_EmptyClientProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
