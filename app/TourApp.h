// The client's --tour: the tour runner on the run watcher's node, its pictures, its report.
#pragma once

#include <cstdint>
#include <string>

#include "app/TourRunner.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

namespace tarvik_app {

// Where a tour ends itself as a kill would (SIGKILL: no save, no clean-up): when the step of
// that name has been the tour's for that many frames, or when it ends if sooner.
struct TourKill {
    std::string step;
    int frames = 0;
};

// The first session's route on the node; with shotsDirectory, a picture of each screen.
TourRunner* StartTour(engine::Runtime& runtime, engine::Node& node, engine::ScriptedInput& input,
                      const std::string& shotsDirectory, const TourKill& kill = {});
// Frames back to back at the target rate's step until the application quits or maxFrames.
std::int64_t RunOnVirtualClock(engine::Runtime& runtime, std::int64_t maxFrames);
// Prints the tour's end; the exit status.
int ReportTour(const TourRunner& runner, const std::string& lastSeen);

}  // namespace tarvik_app
