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

// The whole game's route on the node (the first session's, or with secondSession the same
// device's next session days later); with shotsDirectory, a picture of each screen; with a
// kill, the tour ends itself there.
TourRunner* StartTour(engine::Runtime& runtime, engine::Node& node, engine::ScriptedInput& input,
                      const std::string& shotsDirectory, bool secondSession = false,
                      const TourKill& kill = {});
// Frames back to back at the target rate's step until the application quits or maxFrames.
std::int64_t RunOnVirtualClock(engine::Runtime& runtime, std::int64_t maxFrames);
// Prints the tour's end; the exit status.
int ReportTour(const TourRunner& runner, const std::string& lastSeen);

}  // namespace tarvik_app
