/*
 * Wires a tour onto a node, drives the runtime frame by frame and turns the outcome into an exit
 * status. StartTour fills a set of hooks and moves them into the runner together with the route,
 * so a hook has to be set before Configure is called. The screen hook feeds the picture component,
 * which then counts frames in its own Update; the frame hook prints step lengths and may kill the
 * process. ReportTour reads the runner once the frames are over.
 */
#include "app/TourApp.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>

#include <unistd.h>

#include "app/TourRoute.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelManager.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"

namespace tarvik_app {

namespace {

// Pictures a screen of the tour as a player sees it: once it has stood its declared settle
// frames (its opening animations and fades over), still shown and not fading. A screen the
// tour leaves sooner is pictured on a later visit that lasts.
class TourPictures : public engine::Component {
    ENGINE_COMPONENT(TourPictures)
public:
    // The settle frames are keyed by the state's name, the same form that Note looks up and Update
    // compares with the level manager's current state.
    void Configure(std::string directory) {
        directory_ = std::move(directory);
        Tarvik::FeatureRegistry registry(Tarvik::FeatureRegistry::Mode::Record);
        Tarvik::RegisterAllFeatures(registry);
        for (const auto& screen : registry.Screens())
            settleFrames_[std::string(Tarvik::ToString(screen.state))] = screen.settleFrames;
    }
    // One screen waits at a time: a new one overwrites the pending one and restarts the count. A
    // screen that is not in the map gets the default count.
    void Note(const std::string& screen) {
        pending_ = screen;
        const auto it = settleFrames_.find(screen);
        framesLeft_ = it == settleFrames_.end() ? kDefaultSettleFrames : it->second;
    }
    void Update() override {
        if (pending_.empty()) return;
        if (Vornex::LevelManager::CurrentStateName() != pending_) {
            pending_.clear();
            return;
        }
        // Frames of a transition or a fade return before the decrement, so they don't count. With
        // 60 settle frames the 60th quiet frame brings the count to 0 and asks for the picture; a
        // declared 0 or 1 does so on the first.
        if (Vornex::LevelManager::IsTransitioningLevel() || Vornex::FadeManager::IsFading()) return;
        if (--framesLeft_ > 0) return;
        engine::SdlBackend::For(GetNode()->GetRuntime())
            .ScreenshotNextFrame(directory_ + "/" + pending_ + ".png");
        pending_.clear();
    }

private:
    static constexpr int kDefaultSettleFrames = 60;
    std::string directory_;
    std::map<std::string, int> settleFrames_;
    std::string pending_;
    int framesLeft_ = 0;
};

}  // namespace

TourRunner* StartTour(engine::Runtime& /*runtime*/, engine::Node& node,
                      engine::ScriptedInput& input, const std::string& shotsDirectory,
                      bool secondSession, const TourKill& kill) {
    std::cout << (secondSession
                      ? "tour: the second session, days after the first"
                      : "tour: the whole game, the tutorial first unless the account is past it")
              << std::endl;
    TourRunner::Hooks hooks;
    hooks.quitAtEnd = true;
    if (!shotsDirectory.empty()) {
        std::filesystem::create_directories(shotsDirectory);
        auto* pictures = node.AddComponent<TourPictures>();
        pictures->Configure(shotsDirectory);
        // The hook is kept by the runner and the component by the node, so the hook goes through a
        // Ref and tests it at each call.
        engine::Ref<TourPictures> ref(pictures);
        hooks.onScreen = [ref](const std::string& screen) {
            if (TourPictures* p = ref.Get()) p->Note(screen);
        };
    }
    // Each step's length in frames is said at its end: where a kill may fall inside it.
    hooks.eachFrame = [kill](const TourStep& step, int frame, bool ends) {
        if (ends) std::cout << "tour: " << step.name << ": ended at its frame " << frame << '\n';
        if (kill.step.empty() || step.name != kill.step || (!ends && frame < kill.frames)) return;
        // The endl flushes the line: SIGKILL ends the process with no stream clean-up, and
        // buffered text would be lost.
        std::cout << "tour: killed in " << step.name << " at its frame " << frame
                  << (ends ? ", its end" : "") << std::endl;
        ::kill(::getpid(), SIGKILL);
    };
    auto* runner = node.AddComponent<TourRunner>();
    runner->Configure(secondSession ? SecondSessionRoute() : FirstSessionRoute(), &input,
                      std::move(hooks));
    return runner;
}

// A negative maxFrames sets no limit. The first step passes a time of 0, so at a rate of 60 a run
// of 61 frames advances one second.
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
    // An unfinished tour is told apart from a failed one, as it has no failure to print, just what
    // was last seen.
    if (!runner.Finished()) {
        std::cerr << "tarvik_bot: the tour did not end in its frames; " << lastSeen << '\n';
        return 1;
    }
    std::cerr << "tarvik_bot: tour " << runner.Failure() << '\n';
    return 1;
}

}  // namespace tarvik_app
