// Boot to a ready title, and boot to Home for a device that played before: headless, the
// client's own boot scene against the fake game and content servers on loopback, on a
// virtual clock (the fades' and the timers' waits are not waited in real time). Reports the
// peak resident memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/PathManager.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/client/ClientSetup.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/FakeGameServer.h"

namespace {

namespace fs = std::filesystem;

double PeakResidentMegabytes() {
    // Zero-initialised, so a failed call reports 0. Linux gives ru_maxrss in kilobytes: 204800
    // becomes 200. The peak covers the whole process and never falls, so a later benchmark's
    // figure includes earlier ones.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Run {
    // The process id separates concurrent processes, but successive Runs in one process share this
    // path, so both constructor and destructor clear it.
    fs::path data = fs::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Runtime> runtime;

    explicit Run(bool returning, const std::string& server) {
        fs::remove_all(data);
        // A new runtime starts with no tables and no server clock.
        engine::RuntimeOptions options;
        options.persistentDataPath = data.string();
        runtime = std::make_unique<engine::Runtime>(options);
        Tarvik::SetUpClient(*runtime);
        engine::Resources::SetRoot(TARVIK_SOURCE_DIR "/assets");
        Tarvik::ApiManager::OverrideBaseUrl(server);
        // Without this branch the data folder starts empty, as on a first launch. The saves come
        // before the scene load so that the boot finds them.
        if (returning) {
            Vornex::PathManager::Initialize();
            Tarvik::LocalUserRepository::SaveUUId(std::string("device-uuid-0001"));
            Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        }
        runtime->LoadScene("TarvikBoot");
    }
    ~Run() {
        // Members are destroyed only after the destructor body, so the runtime is reset by hand to
        // be gone before its folder is deleted.
        runtime.reset();
        fs::remove_all(data);
    }
    // Returns null until the title is the settled current level and an event system is active. The
    // manager checks come first, so the level is looked up only once the manager has started and
    // no transition is running.
    Tarvik::TitlePresenter* ReadyTitle() {
        auto* manager = Vornex::LevelManager::ExistingInstance();
        if (!manager || !manager->IsStarted() || Vornex::LevelManager::IsTransitioningLevel())
            return nullptr;
        if (Vornex::LevelManager::CurrentStateName() != "Title") return nullptr;
        auto* title =
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::TitlePresenter>();
        return title && Vornex::LevelManager::GetActiveEventSystem() ? title : nullptr;
    }
    // Tests before each step, so a condition that already holds costs no frame. The default limit
    // of 400000 frames is about 6667 virtual seconds; the last test catches a condition met by the
    // final step.
    bool StepUntil(const std::function<bool()>& done, int frames = 400000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            runtime->Step(1.0f / 60);
        }
        return done();
    }
};

// Answers the update as a player would: the download pop-up's button, then the completion
// dialog's; one tap at a time.
void TapThrough(engine::ScriptedInput& input, int& pause) {
    // The countdown moves only while the input is idle. Starting from 0 it acts at once; after
    // being set to 30, the next 29 idle calls return and the 30th acts.
    if (!input.IsIdle() || --pause > 0) return;
    pause = 30;
    for (Vornex::AlertDialog* dialog : engine::FindObjectsOfType<Vornex::AlertDialog>()) {
        // An empty button list must be skipped before front() is called on it.
        if (dialog->HasDismissed() || dialog->ButtonInfoList().empty()) continue;
        engine::Node* button = dialog->ButtonInfoList().front().Button->GetNode();
        // The size is set before the tap, giving the button a known area of 150 by 80.
        button->GetOrAddComponent<engine::RectTransform>()->SetSizeDelta({150, 80});
        input.Tap(*button);
        // An open dialog takes precedence: the pop-up beneath is not considered in the same call.
        return;
    }
    if (!Vornex::LevelManager::GetActiveEventSystem() ||
        Vornex::LevelManager::IsTransitioningLevel())
        return;
    if (auto* front = Vornex::LevelManager::ForefrontLevel())
        if (auto* pop = front->FindPresenter<Tarvik::DownloadPopPresenter>())
            input.Tap(*pop->allButton->GetNode());
}

// Building and tearing down the Run happen inside the timed loop and count towards the result; the
// game server is shared by the iterations.
void BM_BootToReadyTitle(benchmark::State& state) {
    tarvik_test::FakeGameServer server;
    for (auto _ : state) {
        Run run(true, server.BaseUrl());
        if (!run.StepUntil([&] { return run.ReadyTitle() != nullptr; }))
            state.SkipWithError("the title never became ready");
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_BootToReadyTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BootToHome(benchmark::State& state) {
    tarvik_test::FakeGameServer server;
    tarvik_test::FakeContentServer content;
    content.Start();
    for (auto _ : state) {
        Run run(true, server.BaseUrl());
        // Set before the first step, so the frames that follow use the local content server.
        Tarvik::AppConfig::SetContentUrl(content.BaseUrl());
        // Declared after run, so it is destroyed first, while the runtime it was built on still
        // exists.
        engine::ScriptedInput input(*run.runtime);
        if (!run.StepUntil([&] { return run.ReadyTitle() != nullptr; })) {
            state.SkipWithError("the title never became ready");
            // Leaving here matters: the next statement dereferences ReadyTitle(), which would be
            // null.
            break;
        }
        input.Tap(*run.ReadyTitle()->startButton->GetNode());
        int pause = 0;
        // This condition also drives the run: StepUntil calls it before each step, so TapThrough
        // gets one chance per frame until Home is current and its transition has ended.
        auto home = [&] {
            if (Vornex::LevelManager::CurrentStateName() == "Home" &&
                !Vornex::LevelManager::IsTransitioningLevel())
                return true;
            TapThrough(input, pause);
            return false;
        };
        if (!run.StepUntil(home)) state.SkipWithError("Home was not reached");
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_BootToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
