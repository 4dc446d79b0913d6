// The client executable: boots the runtime and drives its frame loop in a window or headless.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "game/client/ClientSetup.h"
#include "game/api/ApiManager.h"

namespace {

void PrintUsage() {
    std::cout << "usage: tarvik_client [--frames N] [--data DIR] [--server URL] [--window | --headless]\n"
                 "                     [--screenshot FILE.png] [--screenshot-every N DIR]\n"
                 "  --frames N  run N frames at the target frame rate, then quit (default: 60\n"
                 "              headless, until the window closes with a window)\n"
                 "  --data DIR  folder for saved data (default: the user's data folder)\n"
                 "  --server URL  game-server API base, e.g. scripts/fake-server's address\n"
                 "  --window    draw to a window and play sound (default when a display is set)\n"
                 "  --headless  no window and no sound (default without a display)\n"
                 "  --screenshot FILE.png      write the last drawn frame when the client exits\n"
                 "  --screenshot-every N DIR   write every Nth drawn frame into DIR\n";
}

// How the client draws: a window, SDL offscreen (screenshots without a display) or nothing.
struct BackEndChoice {
    enum class Mode { Auto, Window, Headless } mode = Mode::Auto;
    std::string screenshot;
    int every = 0;
    std::string everyDirectory;
    bool WantsPixels() const { return !screenshot.empty() || every > 0; }
};

bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Starts the SDL back end as chosen and says which; false when the runtime stays headless.
bool StartBackEnd(engine::Runtime& runtime, const BackEndChoice& choice) {
    using Mode = BackEndChoice::Mode;
    bool window = choice.mode == Mode::Window || (choice.mode == Mode::Auto && DisplayPresent());
    if (!window && !choice.WantsPixels()) {
        std::cout << "tarvik_client: headless (no display)\n";
        return false;
    }
    engine::SdlBackendOptions options;
    options.headless = !window;
    options.sound = window;
    auto& backend = engine::SdlBackend::For(runtime);
    if (!backend.Start(options)) {
        std::cout << "tarvik_client: headless (video did not start)\n";
        return false;
    }
    std::cout << (backend.Offscreen() ? "tarvik_client: headless, drawing offscreen\n"
                                      : "tarvik_client: drawing to a window\n");
    if (choice.every > 0) backend.ScreenshotEvery(choice.every, choice.everyDirectory);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -2;  // not given
    engine::RuntimeOptions options;
    BackEndChoice backEnd;
    std::string server;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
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
            backEnd.every = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
            backEnd.everyDirectory = argv[++i];
            if (backEnd.every <= 0) {
                std::cerr << "--screenshot-every needs a positive frame count\n";
                return 2;
            }
        } else if (arg == "--server" && i + 1 < argc) {
            server = argv[++i];
        } else {
            std::cerr << "unknown argument: " << arg << '\n';
            PrintUsage();
            return 2;
        }
    }
    engine::Runtime runtime(options);
    Tarvik::SetUpClient(runtime);
    bool drawing = StartBackEnd(runtime, backEnd);
    if (frames == -2) {
        bool window = drawing && !engine::SdlBackend::For(runtime).Offscreen();
        frames = window ? -1 : 60;
    }
    if (!server.empty()) Tarvik::ApiManager::OverrideBaseUrl(server);
    std::int64_t ran = runtime.Run(frames);
    std::cout << "tarvik_client: ran " << ran << " frames\n";
    if (!backEnd.screenshot.empty() &&
        !engine::SdlBackend::For(runtime).TakeScreenshot(backEnd.screenshot))
        return 1;
    return 0;
}
