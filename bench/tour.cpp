// The whole game's tour (and, as its baseline, the first session's steps alone), headless or
// drawn, on the virtual clock (the fades' and timers' waits are not waited in real time), over
// the fake game and content servers on loopback: the route's work from Home, each screen's time
// from its push to shown, and the peak resident memory; and one frame of the busiest screen,
// drawn and not, beside a bare SDL loop drawing what that frame draws.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/TourRoute.h"
#include "app/TourRunner.h"
#include "engine/assets/Resources.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/GlyphRunCache.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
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
    // A folder of its own: a runtime's workers may still be writing into the last one's.
    fs::path data =
        fs::temp_directory_path() / ("tarvik-bench-tour-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::ScriptedInput> input;
    PushTimes* times = nullptr;

    Run(const std::string& server, const std::string& content) {
        std::error_code ec;
        fs::remove_all(data, ec);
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
        std::error_code ec;
        fs::remove_all(data, ec);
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
        if (state.range(0) == 1) {
            engine::Resources::SetRoots({TARVIK_SOURCE_DIR "/assets", TARVIK_GENERATED_ASSETS});
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            engine::SdlBackendOptions options;
            options.headless = true;
            options.sound = false;
            if (!engine::SdlBackend::For(*run->runtime).Start(options)) {
                state.SkipWithError("SDL's offscreen video did not start");
                break;
            }
        }
        if (!ReachHome(*run)) {
            const std::string where =
                "Home was not reached; on \"" + Vornex::LevelManager::CurrentStateName() + "\"";
            state.SkipWithError(where.c_str());
            break;
        }
        engine::Node* node = engine::Node::Create("Tour");
        engine::DontDestroyOnLoad(node);
        auto* runner = node->AddComponent<tarvik_app::TourRunner>();
        auto route = tarvik_app::FirstSessionRoute();
        // Range 0: the first session's steps to the missions alone, the baseline of the
        // whole game's route (range 1) measured in the same run.
        if (state.range(0) == 0)
            for (auto it = route.begin(); it != route.end(); ++it)
                if (it->name == "missions") {
                    route.erase(std::next(it), route.end());
                    break;
                }
        runner->Configure(std::move(route), run->input.get(), {});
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
// The argument: headless (0), or every frame drawn by SDL's software renderer offscreen (1).
BENCHMARK(BM_TourFromHome)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TourFromHome)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The present box over Home with its 300 rows (icon, title, message, time, button each), the
// header and the common level beneath, standing and settled; drawn by SDL's software renderer
// offscreen when asked.
struct PresentBoxScreen {
    tarvik_test::FakeContentServer content;
    std::unique_ptr<tarvik_test::FakeGameServer> server;
    std::unique_ptr<Run> run;
    Tarvik::HomePresentboxPresenter* box = nullptr;
    std::string error;

    explicit PresentBoxScreen(bool sdl) {
        for (auto& file :
             tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
            content.AddFile(std::move(file));
        content.Start();
        server = std::make_unique<tarvik_test::FakeGameServer>();
        run = std::make_unique<Run>(server->BaseUrl(), content.BaseUrl());
        // The kit's pictures, as the client draws them.
        engine::Resources::SetRoots({TARVIK_SOURCE_DIR "/assets", TARVIK_GENERATED_ASSETS});
        if (sdl) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            engine::SdlBackendOptions options;
            options.headless = true;
            options.sound = false;
            if (!engine::SdlBackend::For(*run->runtime).Start(options)) {
                error = "SDL's offscreen video did not start";
                return;
            }
        }
        if (!ReachHome(*run)) {
            error = "Home was not reached";
            return;
        }
        Vornex::LevelManager::PushLevel(Vornex::LevelConfig::LoadFromResources("HomePresentbox"),
                                        true);
        const bool shown = run->StepUntil([this] {
            auto* front = Vornex::LevelManager::ForefrontLevel();
            box = front ? front->FindPresenter<Tarvik::HomePresentboxPresenter>() : nullptr;
            return box && box->Cells().size() >= 300 &&
                   !Vornex::LevelManager::IsTransitioningLevel() &&
                   !Vornex::FadeManager::IsFading();
        });
        if (!shown) {
            error = "the present box did not stand with its 300 rows";
            return;
        }
        run->StepUntil([] { return false; }, 30);
    }
    engine::SdlRenderer* Renderer() const {
        return engine::SdlBackend::For(*run->runtime).Renderer();
    }
    // Moves the list by a pixel: every frame then draws anew.
    void Scroll(int frame) {
        if (!box || !box->presentboxListScroller) return;
        engine::RectTransform* list = box->presentboxListScroller->Content();
        if (!list) return;
        const engine::Vector2 at = list->AnchoredPosition();
        list->SetAnchoredPosition({at.x, at.y + (frame % 200 < 100 ? 1.0f : -1.0f)});
    }
};

// One frame on the busiest screen of the client, the present box: the layout, the rows' timers
// and the draw, milliseconds per frame. First argument: the null renderer (0) or SDL's software
// renderer offscreen (1). Second: the screen as it stands (0), its list moved a pixel every
// frame (1), or standing with every frame drawn anew, none kept (2).
void BM_FrameOnThePresentBox(benchmark::State& state) {
    PresentBoxScreen screen(state.range(0) == 1);
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    const auto change = state.range(1);
    if (change == 2 && screen.Renderer()) screen.Renderer()->SetReuseUnchangedFrames(false);
    engine::SdlRenderer* renderer = screen.Renderer();
    const std::int64_t kept = renderer ? renderer->FramesReused() : 0;
    int frame = 0;
    for (auto _ : state) {
        if (change == 1) screen.Scroll(frame++);
        screen.run->runtime->Step(1.0f / 60);
    }
    if (renderer) {
        state.counters["drawn_rects"] = static_cast<double>(renderer->DrawnRects().size());
        state.counters["pictures_MB"] =
            static_cast<double>(renderer->Textures().Bytes()) / (1 << 20);
        state.counters["label_runs_MB"] = static_cast<double>(renderer->Runs().Bytes()) / (1 << 20);
        // The share of the timed frames that kept the frame before.
        state.counters["frames_kept"] = static_cast<double>(renderer->FramesReused() - kept) /
                                        static_cast<double>(state.iterations());
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_FrameOnThePresentBox)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

// The baseline of a drawn present box frame: a bare SDL loop with the same software renderer
// on a frame of the same size drawing the rectangles that frame drew, a picture copied into
// each picture's (a 64 x 64 texture, scaled) and a see-through fill into each fill's.
void BM_BareSdlLoopOfThePresentBox(benchmark::State& state) {
    std::vector<engine::SdlRenderer::DrawnRect> rects;
    int width = 0, height = 0;
    {
        PresentBoxScreen screen(true);
        if (!screen.error.empty()) {
            state.SkipWithError(screen.error.c_str());
            return;
        }
        rects = screen.Renderer()->DrawnRects();
        width = engine::Screen::Width();
        height = engine::Screen::Height();
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    std::vector<std::uint32_t> pixels(64 * 64);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i % 3 ? 0xC0u : 0x60u) << 24 | 0x806040u;
    SDL_UpdateTexture(picture, nullptr, pixels.data(), 64 * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 200, 180, 160, 160);
        for (const auto& r : rects) {
            const SDL_Rect to{r.x, r.y, r.w, r.h};
            if (r.picture)
                SDL_RenderCopy(renderer, picture, nullptr, &to);
            else
                SDL_RenderFillRect(renderer, &to);
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["drawn_rects"] = static_cast<double>(rects.size());
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlLoopOfThePresentBox)->Unit(benchmark::kMillisecond);

}  // namespace
