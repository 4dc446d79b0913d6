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
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/client/ClientSetup.h"

namespace {

// Resident KiB of this process by what the pages hold: code (executable file mappings), other
// file pages (libraries' data, fonts), and anonymous memory (heaps, stacks, arenas).
struct ResidentParts {
    long code = 0, files = 0, anonymous = 0;
};
ResidentParts ResidentPartsKiB() {
    std::ifstream smaps("/proc/self/smaps");
    ResidentParts parts;
    long* into = &parts.anonymous;
    for (std::string line; std::getline(smaps, line);) {
        if (line.empty()) continue;
        if (line.rfind("Rss:", 0) == 0) {
            *into += std::stol(line.substr(4));
            continue;
        }
        // A mapping's header: "start-end perms offset dev inode [path]".
        const auto space = line.find(' ');
        if (space == std::string::npos || line.find('-') > space) continue;
        std::istringstream header(line);
        std::string range, perms, offset, dev, path;
        long inode = 0;
        header >> range >> perms >> offset >> dev >> inode >> path;
        into = inode == 0                             ? &parts.anonymous
               : perms.find('x') != std::string::npos ? &parts.code
                                                      : &parts.files;
    }
    return parts;
}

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

// What a child reads of itself: VmRSS, VmHWM and the resident parts, in KiB.
struct Figures {
    long rss = 0, peak = 0;
    ResidentParts parts;
};
Figures Measure() {
    const auto [rss, peak] = ResidentKiB();
    return {rss, peak, ResidentPartsKiB()};
}

// Runs `measure` in a child and gives back the figures it read there.
Figures InChild(const std::function<Figures()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(fds[0]);
        const Figures figures = measure();
        const bool written = write(fds[1], &figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    Figures in;
    const bool read_ = read(fds[0], &in, sizeof in) == sizeof in;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the measuring child failed");
    return in;
}

void Report(benchmark::State& state, const Figures& figures) {
    auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    state.counters["rss_MiB"] = mib(figures.rss);
    state.counters["peak_MiB"] = mib(figures.peak);
    state.counters["code_MiB"] = mib(figures.parts.code);
    state.counters["files_MiB"] = mib(figures.parts.files);
    state.counters["anon_MiB"] = mib(figures.parts.anonymous);
}

// The floor: the bench program as it stands, nothing of the client made.
void BM_BareProcess(benchmark::State& state) {
    Figures figures;
    for (auto _ : state) figures = InChild(Measure);
    Report(state, figures);
}
BENCHMARK(BM_BareProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// The client set up on a runtime, one frame stepped, no scene loaded.
void BM_EmptyClientProcess(benchmark::State& state) {
    Figures figures;
    for (auto _ : state)
        figures = InChild([] {
            engine::RuntimeOptions options;
            options.persistentDataPath =
                (std::filesystem::temp_directory_path() / "tarvik-bench-empty").string();
            engine::Runtime runtime(options);
            Tarvik::SetUpClient(runtime);
            runtime.Step(1.0f / 60);
            return Measure();
        });
    Report(state, figures);
}
BENCHMARK(BM_EmptyClientProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
