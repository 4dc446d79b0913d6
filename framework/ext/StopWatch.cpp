#include "framework/ext/StopWatch.h"

#include <chrono>

namespace Vornex {

namespace {
struct Watch {
    bool running = false;
    double startedAt = 0;
    double elapsed = 0;
};

std::optional<Watch> stopWatch;
std::function<double()> clock;

double Now() {
    if (clock) return clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void StopWatch::Start() {
    if (!stopWatch) stopWatch.emplace();
    if (stopWatch->running) return;
    stopWatch->elapsed = 0;
    stopWatch->startedAt = Now();
    stopWatch->running = true;
}

void StopWatch::Stop(std::string_view) {
    if (!stopWatch || !stopWatch->running) return;
    stopWatch->elapsed += Now() - stopWatch->startedAt;
    stopWatch->running = false;
}

bool StopWatch::IsRunning() {
    return stopWatch && stopWatch->running;
}

double StopWatch::ElapsedSeconds() {
    if (!stopWatch) return 0;
    return stopWatch->elapsed + (stopWatch->running ? Now() - stopWatch->startedAt : 0);
}

void StopWatch::SetClock(std::function<double()> c) {
    clock = std::move(c);
}

void StopWatch::Reset() {
    stopWatch.reset();
}

}  // namespace Vornex
