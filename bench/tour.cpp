// The first session's tour, headless on the virtual clock (the fades' and timers' waits are
// not waited in real time), over the fake game and content servers on loopback: the route's
// work from Home, each screen's time from its push to shown, and the peak resident memory; and
// one frame of the busiest screen, drawn and not.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/TourRoute.h"
#include "app/TourRunner.h"
#include "engine/assets/Resources.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/data/PathManager.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/ApiManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/client/ClientSetup.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/home/present/HomePresentboxPresenter.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/FakeGameServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Per screen, the wall time from the start of its push to its first settled frame.
class PushTimes {
public:
    void Observe() {
        const bool moving =
            Vornex::LevelManager::IsTransitioningLevel() || Vornex::FadeManager::IsFading();
        if (moving && !moving_) pushed_ = Clock::now();
        if (!moving && moving_) {
            const std::string screen = Vornex::LevelManager::CurrentStateName();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - pushed_).count();
            auto& [total, count] = times_[screen];
            total += ms;
            ++count;
        }
        moving_ = moving;
    }
    void Report(benchmark::State& state) const {
        for (const auto& [screen, time] : times_)
            if (!screen.empty())
                state.counters["push_to_shown_ms_" + screen] = time.first / time.second;
    }

private:
    bool moving_ = false;
    Clock::time_point pushed_;
    std::map<std::string, std::pair<double, int>> times_;
};

struct Run {
    fs::path data = fs::temp_directory_path() / ("tarvik-bench-tour-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::ScriptedInput> input;
    PushTimes* times = nullptr;

    Run(const std::string& server, const std::string& content) {
        fs::remove_all(data);
        engine::RuntimeOptions options;
        options.persistentDataPath = data.string();
        options.webRequestActivityWaitMs = 1;
        runtime = std::make_unique<engine::Runtime>(options);
        Tarvik::SetUpClient(*runtime);
        engine::Resources::SetRoot(TARVIK_SOURCE_DIR "/assets");
        Tarvik::ApiManager::OverrideBaseUrl(server);
        Tarvik::AppConfig::SetContentUrl(content);
        Vornex::PathManager::Initialize();
        Tarvik::LocalUserRepository::SaveUUId(std::string("device-uuid-0001"));
        Tarvik::LocalUserRepository::SaveAgreedTerms(true);
        Tarvik::LocalUserRepository::SaveReadHelp(Tarvik::GameExplanationType::Home);
        input = std::make_unique<engine::ScriptedInput>(*runtime);
        runtime->LoadScene("TarvikBoot");
    }
    ~Run() {
        input.reset();
        runtime.reset();
        fs::remove_all(data);
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 600000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            runtime->Step(1.0f / 60);
            if (times) times->Observe();
        }
        return done();
    }
};

// The title chain as a returning player answers it: start, the download pop-up, the
// completion dialog.
bool ReachHome(Run& run) {
    int pause = 0;
    return run.StepUntil([&] {
        if (Vornex::LevelManager::CurrentStateName() == "Home" &&
            !Vornex::LevelManager::IsTransitioningLevel())
            return true;
        if (!run.input->IsIdle() || --pause > 0) return false;
        pause = 30;
        for (Vornex::AlertDialog* dialog : engine::FindObjectsOfType<Vornex::AlertDialog>())
            if (!dialog->HasDismissed() && !dialog->ButtonInfoList().empty()) {
                Vornex::ExTrigger::OnForceClick(dialog->ButtonInfoList()[0].Button->Button());
                return false;
            }
        if (!Vornex::LevelManager::GetActiveEventSystem() ||
            Vornex::LevelManager::IsTransitioningLevel())
            return false;
        auto* front = Vornex::LevelManager::ForefrontLevel();
        if (!front) return false;
        if (auto* title = front->FindPresenter<Tarvik::TitlePresenter>()) {
            if (!title->IsRunningStartup()) run.input->Tap(*title->startButton->GetNode());
        } else if (auto* pop = front->FindPresenter<Tarvik::DownloadPopPresenter>()) {
            Vornex::ExTrigger::OnForceClick(pop->allButton.Get());
        }
        return false;
    });
}

void BM_TourFromHome(benchmark::State& state) {
    tarvik_test::FakeContentServer content;
    for (auto& file :
         tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
        content.AddFile(std::move(file));
    content.Start();
    PushTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        tarvik_test::FakeGameServer server;
        // The tour's player holds auto-summon amulets.
        server.EditWorld([](engine::JsonDict& world) {
            world.Find("tables")
                ->AsDict()
                ->Find("userItem")
                ->AsList()
                ->emplace_back(engine::JsonDict{{"id", 9001},
                                                {"userId", 100001},
                                                {"itemId", 10101},
                                                {"quantity", 5},
                                                {"enable", true}});
        });
        auto run = std::make_unique<Run>(server.BaseUrl(), content.BaseUrl());
        if (!ReachHome(*run)) {
            const std::string where =
                "Home was not reached; on \"" + Vornex::LevelManager::CurrentStateName() + "\"";
            state.SkipWithError(where.c_str());
            break;
        }
        engine::Node* node = engine::Node::Create("Tour");
        engine::DontDestroyOnLoad(node);
        auto* runner = node->AddComponent<tarvik_app::TourRunner>();
        runner->Configure(tarvik_app::FirstSessionRoute(), run->input.get(), {});
        run->times = &times;
        state.ResumeTiming();
        run->StepUntil([&] { return runner->Finished(); });
        state.PauseTiming();
        if (!runner->Passed()) state.SkipWithError(runner->Failure().c_str());
        run.reset();
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_TourFromHome)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame on the busiest screen of the client: the present box over Home with its 300 rows
// (icon, title, message, time, button each), the header and the common level beneath, drawn
// by SDL's software renderer offscreen (range 1) or the null renderer (range 0): the layout,
// the rows' timers and the draw, milliseconds per frame.
void BM_FrameOnThePresentBox(benchmark::State& state) {
    tarvik_test::FakeContentServer content;
    for (auto& file :
         tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
        content.AddFile(std::move(file));
    content.Start();
    tarvik_test::FakeGameServer server;
    Run run(server.BaseUrl(), content.BaseUrl());
    // The kit's pictures, as the client draws them.
    engine::Resources::SetRoots({TARVIK_SOURCE_DIR "/assets", TARVIK_GENERATED_ASSETS});
    if (state.range(0) == 1) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::SdlBackendOptions options;
        options.headless = true;
        options.sound = false;
        if (!engine::SdlBackend::For(*run.runtime).Start(options)) {
            state.SkipWithError("SDL's offscreen video did not start");
            return;
        }
    }
    if (!ReachHome(run)) {
        state.SkipWithError("Home was not reached");
        return;
    }
    Vornex::LevelManager::PushLevel(Vornex::LevelConfig::LoadFromResources("HomePresentbox"), true);
    const bool shown = run.StepUntil([] {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        auto* box = front ? front->FindPresenter<Tarvik::HomePresentboxPresenter>() : nullptr;
        return box && box->Cells().size() >= 300 && !Vornex::LevelManager::IsTransitioningLevel() &&
               !Vornex::FadeManager::IsFading();
    });
    if (!shown) {
        state.SkipWithError("the present box did not stand with its 300 rows");
        return;
    }
    run.StepUntil([] { return false; }, 30);
    for (auto _ : state) run.runtime->Step(1.0f / 60);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_FrameOnThePresentBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
