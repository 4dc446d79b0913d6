// One shared stopwatch for the run: started, stopped, read.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Vornex {

class StopWatch {
public:
    StopWatch() = delete;

    // Creates the stopwatch on first use; restarts it from zero unless it is already running.
    static void Start();
    // Stops it, keeping the elapsed time; nothing before the first Start.
    static void Stop(std::string_view name = {});
    static bool IsRunning();
    static double ElapsedSeconds();
    // The clock it reads, in seconds (a steady clock unless a test sets one); empty restores it.
    static void SetClock(std::function<double()> clock);
    // Forgets the stopwatch, as at start-up.
    static void Reset();
};

}  // namespace Vornex
