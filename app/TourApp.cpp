#include "app/TourApp.h"

#include <csignal>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "app/TourRoute.h"
#include "engine/sdl/SdlBackend.h"

namespace tarvik_app {

TourRunner* StartTour(engine::Runtime& runtime, engine::Node& node, engine::ScriptedInput& input,
                      const std::string& shotsDirectory, const TourKill& kill) {
    std::cout << "tour: the first session, the tutorial first unless the account is past it"
              << std::endl;
    TourRunner::Hooks hooks;
    hooks.quitAtEnd = true;
    if (!shotsDirectory.empty()) {
        std::filesystem::create_directories(shotsDirectory);
        engine::Runtime* owner = &runtime;
        // The picture is of the frame drawn after the screen first stands.
        hooks.onScreen = [owner, shotsDirectory](const std::string& screen) {
            engine::SdlBackend::For(*owner).ScreenshotNextFrame(shotsDirectory + "/" + screen +
                                                                ".png");
        };
    }
    // Each step's length in frames is said at its end: where a kill may fall inside it.
    hooks.eachFrame = [kill](const TourStep& step, int frame, bool ends) {
        if (ends) std::cout << "tour: " << step.name << ": ended at its frame " << frame << '\n';
        if (kill.step.empty() || step.name != kill.step || (!ends && frame < kill.frames)) return;
        std::cout << "tour: killed in " << step.name << " at its frame " << frame
                  << (ends ? ", its end" : "") << std::endl;
        ::kill(::getpid(), SIGKILL);
    };
    auto* runner = node.AddComponent<TourRunner>();
    runner->Configure(FirstSessionRoute(), &input, std::move(hooks));
    return runner;
}

std::int64_t RunOnVirtualClock(engine::Runtime& runtime, std::int64_t maxFrames) {
    const int rate =
        runtime.GetClock().targetFrameRate > 0 ? runtime.GetClock().targetFrameRate : 60;
    const float dt = 1.0f / static_cast<float>(rate);
    std::int64_t frames = 0;
    while (!runtime.App().quitRequested && (maxFrames < 0 || frames < maxFrames)) {
        runtime.Step(frames == 0 ? 0.0f : dt);
        ++frames;
    }
    return frames;
}

int ReportTour(const TourRunner& runner, const std::string& lastSeen) {
    if (runner.Passed()) {
        std::cout << "tour: passed " << runner.StepsPassed().size() << " steps over "
                  << runner.ScreensReached().size() << " screens" << std::endl;
        return 0;
    }
    if (!runner.Finished()) {
        std::cerr << "tarvik_bot: the tour did not end in its frames; " << lastSeen << '\n';
        return 1;
    }
    std::cerr << "tarvik_bot: tour " << runner.Failure() << '\n';
    return 1;
}

}  // namespace tarvik_app
