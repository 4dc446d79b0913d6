// The client executable: boots the runtime and drives its frame loop in a window or headless.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <filesystem>

#ifdef __linux__
#include <sys/prctl.h>
#include <unistd.h>
#endif

#include "app/StoreStandIn.h"
#ifdef TARVIK_BOT
#include "app/RunWatcher.h"
#include "app/TourApp.h"
#include "app/TourRoute.h"
#include "engine/input/ScriptedInput.h"
#endif
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/data/PathManager.h"
#include "game/api/ApiManager.h"
#include "game/client/ClientSetup.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/core/enums/SceneEnum.h"

namespace {

#ifdef TARVIK_BOT
// TARVIK_BOT decides more than the name: without it the parser knows no --until or --tour, and
// either one ends as an unknown argument with exit code 2.
constexpr const char* kProgram = "tarvik_bot";
#else
constexpr const char* kProgram = "tarvik_client";
#endif

void PrintUsage() {
    std::cout << "usage: " << kProgram
              << " [--frames N] [--data DIR] [--server URL] [--content URL]\n"
                 "        [--device-uuid UUID] [--window | --headless] [--exit-with-parent]\n"
                 "        [--screenshot FILE.png] [--screenshot-every N DIR]\n"
#ifdef TARVIK_BOT
                 "        [--until STATE] [--tap-through] [--tour [--second-session]\n"
                 "        [--tour-shots DIR]]\n"
#endif
                 "  --frames N  run N frames at the target frame rate, then quit (default: 60\n"
                 "              headless, until the window closes with a window; with --until\n"
                 "              3600, a healthy start-up's time and more)\n"
                 "  --data DIR  folder for saved data (default: the user's data folder)\n"
                 "  --exit-with-parent  end when the process that started it ends\n"
                 "  --server URL  game-server API base, e.g. scripts/fake-server's address\n"
                 "  --content URL  content server base for the version list and the files\n"
                 "  --device-uuid UUID  a device that played before: a data folder without a\n"
                 "              device record gets one with this account id\n"
                 "  --window    draw to a window and play sound (default when a display is set)\n"
                 "  --headless  no window and no sound (default without a display)\n"
                 "  --screenshot FILE.png      write the last drawn frame when the client exits\n"
                 "  --screenshot-every N DIR   write every Nth drawn frame into DIR\n"
#ifdef TARVIK_BOT
                 "  --until STATE  exit 0 once that screen (a LevelState name) is shown; exit 1,\n"
                 "              naming the last screen and any open dialog, at the frame limit\n"
                 "  --tap-through  answer as a player would: terms Yes, start, the download\n"
                 "              pop-up and its completion dialog, nothing else\n"
                 "  --tour      play the whole game's route as a player would, the tutorial\n"
                 "              first on a new account (headless: on a virtual clock); exit 0\n"
                 "              at its end, 1 naming the step, screen and dialog where it stopped\n"
                 "  --second-session  with --tour, the next session of a device that toured:\n"
                 "              the day's login bonus, stamina, the café's outing collected\n"
                 "              (scripts/run moves the server's clock days on)\n"
                 "  --tour-shots DIR  with --tour, a picture of each screen reached\n"
                 "  --tour-kill-at STEP FRAMES  with --tour, the bot kills itself (SIGKILL)\n"
                 "              once the step has been the tour's for FRAMES frames, or at its\n"
                 "              end; the next tour on the data folder picks the route up\n"
#endif
        ;
}

// How the client draws: a window, SDL offscreen (screenshots without a display) or nothing.
struct BackEndChoice {
    // Auto is settled in StartBackEnd by whether a display is present; the other two modes ignore
    // the display variables.
    enum class Mode { Auto, Window, Headless } mode = Mode::Auto;
    std::string screenshot;
    // 0 means no periodic pictures. The parser refuses 0 and less, so a positive count comes
    // together with its directory.
    int every = 0;
    std::string everyDirectory;
    std::string tourShots;
    // A wish for pictures starts SDL even without a window: --headless with --screenshot draws
    // offscreen, while --headless alone starts no back end.
    bool WantsPixels() const { return !screenshot.empty() || every > 0 || !tourShots.empty(); }
};

// A variable that is set but empty counts as no display, hence the test of the first character as
// well as the pointer.
bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Starts the SDL back end as chosen and says which; false when the runtime stays headless.
bool StartBackEnd(engine::Runtime& runtime, const BackEndChoice& choice) {
    using Mode = BackEndChoice::Mode;
    // With a display, Auto gives a window and --headless none; without one, Auto gives none, but
    // --window still tries for it.
    bool window = choice.mode == Mode::Window || (choice.mode == Mode::Auto && DisplayPresent());
    if (!window && !choice.WantsPixels()) {
        std::cout << "tarvik_client: headless (no display)\n";
        return false;
    }
    engine::SdlBackendOptions options;
    options.headless = !window;
    // Sound goes with the window, so an offscreen run for pictures stays silent.
    options.sound = window;
    auto& backend = engine::SdlBackend::For(runtime);
    // A failed start does not end the program, even with --window: main carries on headless, and
    // the default frame limit becomes the headless one.
    if (!backend.Start(options)) {
        std::cout << "tarvik_client: headless (video did not start)\n";
        return false;
    }
    std::cout << (backend.Offscreen() ? "tarvik_client: headless, drawing offscreen\n"
                                      : "tarvik_client: drawing to a window\n");
    if (choice.every > 0) backend.ScreenshotEvery(choice.every, choice.everyDirectory);
    // The tour's pictures alone: only their frames are drawn.
    if (backend.Offscreen() && !choice.tourShots.empty() && choice.screenshot.empty() &&
        choice.every == 0)
        backend.DrawOnlyForPictures(true);
    // True covers offscreen drawing too, so a caller that needs to know about a visible window
    // must also ask Offscreen().
    return true;
}

}  // namespace

// A client started by a script ends when the script does, however it ends (a SIGKILL runs no
// trap): the kernel sends the client SIGTERM when its parent goes. Saves are atomic, so ending
// at any frame loses nothing.
void ExitWithParent() {
#ifdef __linux__
    // The parent's id is read before the request. If the parent ends in between, no signal will
    // come for it, but the second getppid() then gives a different id and the client leaves by
    // itself. 143 is 128 plus SIGTERM's 15, the status a shell reports for a process ended by that
    // signal.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have gone before the request was made.
    if (::getppid() != parent) std::exit(143);
#endif
}

// Arguments are read to the end before the runtime is built, since it takes its options in the
// constructor; the addresses and the device record are then set before the first scene loads. The
// exit code is 2 for a bad command line and 1 for a final screenshot not written or an --until
// screen not reached. A tour's code comes from ReportTour.
int main(int argc, char** argv) {
    // The mark has to differ from -1, which is the default chosen below for a window that runs
    // until it is closed.
    long frames = -2;  // not given
    engine::RuntimeOptions options;
    BackEndChoice backEnd;
    std::string server;
    std::string content;
    std::string deviceUuid;
#ifdef TARVIK_BOT
    tarvik_app::RunGoal goal;
    bool tour = false;
    bool secondSession = false;
    tarvik_app::TourKill tourKill;
#endif
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // An option short of its values fails its i + 1 or i + 2 test and falls through to the
        // last branch, so a trailing --frames is reported as an unknown argument with exit code 2.
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--data" && i + 1 < argc) {
            options.persistentDataPath = argv[++i];
        } else if (arg == "--window") {
            backEnd.mode = BackEndChoice::Mode::Window;
        } else if (arg == "--headless") {
            backEnd.mode = BackEndChoice::Mode::Headless;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            backEnd.screenshot = argv[++i];
        } else if (arg == "--screenshot-every" && i + 2 < argc) {
            // strtol gives 0 for text that is no number, so "abc" is refused by the same test as
            // 0. The two values are taken in separate statements to keep their order: count, then
            // directory.
            backEnd.every = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
            backEnd.everyDirectory = argv[++i];
            if (backEnd.every <= 0) {
                std::cerr << "--screenshot-every needs a positive frame count\n";
                return 2;
            }
        } else if (arg == "--server" && i + 1 < argc) {
            server = argv[++i];
        } else if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
#ifdef TARVIK_BOT
        } else if (arg == "--until" && i + 1 < argc) {
            Tarvik::LevelState state{};
            // Checking the name here makes a typing error end at once with 2, where it would
            // otherwise run to the frame limit without ever matching. The value is only peeked at;
            // the index moves on once it is accepted.
            if (!Tarvik::TryParse(argv[i + 1], state)) {
                std::cerr << "--until needs a screen state name, not \"" << argv[i + 1] << "\"\n";
                return 2;
            }
            goal.until = argv[++i];
        } else if (arg == "--tap-through") {
            goal.tapThrough = true;
        } else if (arg == "--tour") {
            // The route's tutorial steps do their own tapping in PlayOn, so tapTutorial goes off
            // here while tapThrough stays on.
            tour = true;
            goal.tapThrough = true;
            goal.tapTutorial = false;
        } else if (arg == "--second-session") {
            // This is read only when a tour is started, so the option alone changes nothing.
            secondSession = true;
        } else if (arg == "--tour-shots" && i + 1 < argc) {
            backEnd.tourShots = argv[++i];
        } else if (arg == "--tour-kill-at" && i + 2 < argc) {
            tourKill.step = argv[++i];
            tourKill.frames = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
#endif
        } else if (arg == "--exit-with-parent") {
            // This acts during parsing, before the runtime exists, so a parent that ends during
            // start-up already takes the client with it.
            ExitWithParent();
        } else if (arg == "--device-uuid" && i + 1 < argc) {
            deviceUuid = argv[++i];
        } else {
            std::cerr << "unknown argument: " << arg << '\n';
            PrintUsage();
            return 2;
        }
    }
    // The shipped resources and the pictures the build drew, from the working folder when it
    // holds them (a packaged client), else from the tree and build this client came from.
    options.resourceRoots = {
        std::filesystem::exists("assets/SoundConfig.json") ? "assets" : TARVIK_ASSETS_DIR,
        std::filesystem::exists("generated-assets/Kit/kit.json") ? "generated-assets"
                                                                 : TARVIK_GENERATED_ASSETS_DIR};
    // A virtual clock's frames come as fast as they are made: loopback replies get real time.
    // A headless tap-through walks the tutorial (scenarios, battles) on the virtual clock too.
#ifdef TARVIK_BOT
    const bool virtualClock = tour || (goal.tapThrough && goal.until);
#else
    // These constants let the shared lines below compile without the bot's types. With no tour and
    // no goal, the default frame limit can only be -1 or 60.
    const bool virtualClock = false;
    const bool tour = false;
    struct {
        std::optional<std::string> until;
    } goal;
#endif
    // This has to be set before the next line, where the options are handed to the runtime.
    if (virtualClock) options.webRequestActivityWaitMs = 1;
    engine::Runtime runtime(options);
    Tarvik::SetUpClient(runtime);
    // The store stand-in sells the world's packs in every mode, not only on the tour.
    tarvik_app::StockStoreStandIn();
    // The back end starts before the frame limit is settled, because the default depends on
    // whether a window really opened and not on what was asked for.
    bool drawing = StartBackEnd(runtime, backEnd);
    if (frames == -2) {
        bool window = drawing && !engine::SdlBackend::For(runtime).Offscreen();
        // The first match wins, so a tour gets 2000000 frames even in a window. --until alone gets
        // 3600, and with --tap-through 200000, as it then has the tutorial to walk through. With
        // none of these, a window runs on at -1 and a headless run stops after 60.
        frames = tour ? 2000000 : goal.until ? (virtualClock ? 200000 : 3600) : window ? -1 : 60;
    }
    // An empty string means the option was not given and leaves the configured address alone. Both
    // overrides come before LoadScene, so the boot scene starts with them in place.
    if (!server.empty()) Tarvik::ApiManager::OverrideBaseUrl(server);
    if (!content.empty()) Tarvik::AppConfig::SetContentUrl(content);
    if (!deviceUuid.empty()) {
        Vornex::PathManager::Initialize();
        // The saved record must be loaded before it is asked for. A folder that already has one
        // keeps its own account, even when --device-uuid names another.
        Tarvik::LocalUserRepository::LoadSync(true);
        if (!Tarvik::LocalUserRepository::FirstOrNull()) {
            Tarvik::LocalUserRepository::SaveUUId(deviceUuid);
            // The new record stands for a device that played before, so the terms count as agreed
            // and the help for Home as read.
            Tarvik::LocalUserRepository::SaveAgreedTerms(true);
            Tarvik::LocalUserRepository::SaveReadHelp(Tarvik::GameExplanationType::Home);
        }
    }

#ifdef TARVIK_BOT
    // The node is made before the first scene loads and is kept across scene changes, so the
    // watcher lasts the whole run. A tour is started on this same node.
    engine::Node* watcherNode = engine::Node::Create("RunWatcher");
    engine::DontDestroyOnLoad(watcherNode);
    auto* watcher = watcherNode->AddComponent<tarvik_app::RunWatcher>();
    // The watcher and the tour share this one input by address, so it must stay alive for as long
    // as frames run; as a local of main it does.
    engine::ScriptedInput input(runtime);
    watcher->Configure(goal, &input);
#endif
    runtime.LoadScene(Vornex::ExEnum::NameOf(Tarvik::SceneEnum::TarvikBoot));

    std::int64_t ran = 0;
#ifdef TARVIK_BOT
    // Null means no tour was asked for, and after the frame loop this pointer decides which report
    // sets the exit code.
    tarvik_app::TourRunner* tourRunner = nullptr;
    if (tour)
        tourRunner = tarvik_app::StartTour(runtime, *watcherNode, input, backEnd.tourShots,
                                           secondSession, tourKill);
    // The virtual clock is for runs nobody watches, with no back end or an offscreen one. A tour
    // in a window goes through runtime.Run instead, but keeps the limit and the request wait
    // chosen for virtualClock. In a build without the bot only the Run call remains.
    if (virtualClock && !(drawing && !engine::SdlBackend::For(runtime).Offscreen()))
        ran = tarvik_app::RunOnVirtualClock(runtime, frames);
    else
#endif
        ran = runtime.Run(frames);
    std::cout << kProgram << ": ran " << ran << " frames\n";
    // A final screenshot that cannot be written ends with 1 before any goal is looked at, so it
    // also hides a tour's own result.
    if (!backEnd.screenshot.empty() &&
        !engine::SdlBackend::For(runtime).TakeScreenshot(backEnd.screenshot))
        return 1;
    // Pictures lost along the way are only counted on the error stream; the exit code stays as the
    // goal decides.
    if (int failed = engine::SdlBackend::For(runtime).FailedScreenshots(); failed > 0)
        std::cerr << "tarvik_client: " << failed << " pictures not written\n";
#ifdef TARVIK_BOT
    // A tour's report comes first, so with both --tour and --until the --until screen is not
    // checked here.
    if (tourRunner) return tarvik_app::ReportTour(*tourRunner, watcher->Describe());
    if (goal.until && !watcher->Reached()) {
        std::cerr << kProgram << ": " << *goal.until << " not reached in " << ran << " frames; "
                  << watcher->Describe() << '\n';
        return 1;
    }
#endif
    return 0;
}
