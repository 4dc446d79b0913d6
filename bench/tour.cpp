// The whole game's tour (and, as its baseline, the first session's steps alone), headless or
// drawn, on the virtual clock (the fades' and timers' waits are not waited in real time), over
// the fake game and content servers on loopback: the route's work from Home, each screen's time
// from its push to shown, and the peak resident memory; and one frame of the busiest screen,
// drawn and not, beside a bare SDL loop drawing what that frame draws.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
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
#include "framework/screens/AlertDialogManager.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/api/ApiManager.h"
#include "game/assets/DownloadPopPresenter.h"
#include "game/client/ClientSetup.h"
#include "game/client/FeatureFolders.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/home/present/HomePresentboxPresenter.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/levels/title/TitlePresenter.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/ScreenOpener.h"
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

// SDL's software renderer on a frame of its own drawing a frame's rectangles bare: a picture
// copied into each picture's (a 64 x 64 texture, scaled) and a see-through fill into each fill's.
class BareSdlLoop {
public:
    BareSdlLoop(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) return;
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     64, 64);
        std::vector<std::uint32_t> pixels(64 * 64);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (i % 3 ? 0xC0u : 0x60u) << 24 | 0x806040u;
        SDL_UpdateTexture(picture_, nullptr, pixels.data(), 64 * 4);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~BareSdlLoop() {
        if (picture_) SDL_DestroyTexture(picture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    BareSdlLoop(const BareSdlLoop&) = delete;
    BareSdlLoop& operator=(const BareSdlLoop&) = delete;
    bool Ready() const { return picture_ != nullptr; }
    void Draw(const std::vector<engine::SdlRenderer::DrawnRect>& rects) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, 200, 180, 160, 160);
        for (const auto& r : rects) {
            const SDL_Rect to{r.x, r.y, r.w, r.h};
            if (r.picture)
                SDL_RenderCopy(renderer_, picture_, nullptr, &to);
            else
                SDL_RenderFillRect(renderer_, &to);
        }
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
};

// The baseline of a drawn present box frame: a bare SDL loop with the same software renderer
// on a frame of the same size drawing the rectangles that frame drew.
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
    BareSdlLoop bare(width, height);
    if (!bare.Ready()) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) bare.Draw(rects);
    state.counters["drawn_rects"] = static_cast<double>(rects.size());
}
BENCHMARK(BM_BareSdlLoopOfThePresentBox)->Unit(benchmark::kMillisecond);

// Every screen of the gallery on the fixture world, opened as the gallery opens it, each drawn
// anew every frame (none kept) by SDL's software renderer offscreen at 1136 x 640, beside a bare
// SDL loop drawing the rectangles its frame drew: the slowest screens' milliseconds a frame (the
// label: name, drawn, bare), and every screen's on the error stream.
void BM_FrameOnEveryScreen(benchmark::State& state) {
    constexpr int kFrames = 20;
    tarvik_test::FakeContentServer content;
    for (auto& file :
         tarvik_test::FakeContentServer::WorldContent(TARVIK_FAKE_WORLD, TARVIK_WORLD_MASTERS))
        content.AddFile(std::move(file));
    content.Start();
    tarvik_test::FakeGameServer server;
    Run run(server.BaseUrl(), content.BaseUrl());
    engine::Resources::SetRoots({TARVIK_SOURCE_DIR "/assets", TARVIK_GENERATED_ASSETS});
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlBackendOptions options;
    options.headless = true;
    options.sound = false;
    if (!engine::SdlBackend::For(*run.runtime).Start(options)) {
        state.SkipWithError("SDL's offscreen video did not start");
        return;
    }
    engine::Screen::SetResolution(1136, 640);
    if (!ReachHome(run)) {
        state.SkipWithError("Home was not reached");
        return;
    }
    engine::SdlRenderer* renderer = engine::SdlBackend::For(*run.runtime).Renderer();
    Tarvik::FeatureRegistry registered(Tarvik::FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registered);
    Tarvik::ScreenOpener opener(*run.runtime, registered);
    BareSdlLoop bare(1136, 640);
    struct Figure {
        std::string name;
        double drawn, bare;
    };
    std::vector<Figure> figures;
    int failed = 0;
    auto msPerFrame = [&](const std::function<void()>& frame) {
        const auto start = Clock::now();
        for (int i = 0; i < kFrames; ++i) frame();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFrames;
    };
    for (auto _ : state) {
        for (const auto* entry : Tarvik::ScreenOpener::InOpeningOrder(registered)) {
            const std::string name(Tarvik::ToString(entry->state));
            if (!opener.Open(*entry).empty()) {
                ++failed;
                continue;
            }
            renderer->SetReuseUnchangedFrames(false);
            for (int i = 0; i < 3; ++i) run.runtime->Step(1.0f / 60);
            const double drawn = msPerFrame([&] { run.runtime->Step(1.0f / 60); });
            const std::vector<engine::SdlRenderer::DrawnRect> rects = renderer->DrawnRects();
            const double baseline = msPerFrame([&] { bare.Draw(rects); });
            renderer->SetReuseUnchangedFrames(true);
            figures.push_back({name, drawn, baseline});
            for (Vornex::AlertDialog* d : engine::FindObjectsOfType<Vornex::AlertDialog>())
                if (d->GetNode()->ActiveInHierarchy() && !d->HasDismissed()) d->Dismiss();
            run.StepUntil([] { return !Vornex::AlertDialogManager::IsShow(); }, 120);
        }
    }
    std::sort(figures.begin(), figures.end(),
              [](const Figure& a, const Figure& b) { return a.drawn > b.drawn; });
    std::string slowest;
    char line[160];
    for (std::size_t i = 0; i < figures.size(); ++i) {
        std::snprintf(line, sizeof line, "%-32s drawn %6.2f ms  bare SDL %6.2f ms\n",
                      figures[i].name.c_str(), figures[i].drawn, figures[i].bare);
        std::fputs(line, stderr);
        if (i < 3) {
            std::snprintf(line, sizeof line, "%s%s %.1f/%.1f", i ? ", " : "",
                          figures[i].name.c_str(), figures[i].drawn, figures[i].bare);
            slowest += line;
        }
    }
    state.SetLabel(slowest);
    state.counters["screens"] = static_cast<double>(figures.size());
    state.counters["failed"] = failed;
    state.counters["over_16_7ms"] = static_cast<double>(std::count_if(
        figures.begin(), figures.end(), [](const Figure& f) { return f.drawn > 1000.0 / 60; }));
    if (!figures.empty()) {
        state.counters["slowest_ms"] = figures.front().drawn;
        state.counters["slowest_bare_ms"] = figures.front().bare;
    }
}
BENCHMARK(BM_FrameOnEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
