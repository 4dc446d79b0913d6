// The client executable: boots the runtime and drives its frame loop headless.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/api/ApiManager.h"

namespace {

void PrintUsage() {
    std::cout << "usage: tarvik_client [--frames N] [--data DIR] [--server URL]\n"
                 "  --frames N    run N frames at the target frame rate, then quit (default 60)\n"
                 "  --data DIR    folder for saved data (default: the user's data folder)\n"
                 "  --server URL  game-server API base, e.g. scripts/fake-server's address\n";
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 60;
    engine::RuntimeOptions options;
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
        } else if (arg == "--server" && i + 1 < argc) {
            server = argv[++i];
        } else {
            std::cerr << "unknown argument: " << arg << '\n';
            PrintUsage();
            return 2;
        }
    }
    engine::Runtime runtime(options);
    if (!server.empty()) Tarvik::ApiManager::OverrideBaseUrl(server);
    std::int64_t ran = runtime.Run(frames);
    std::cout << "tarvik_client: ran " << ran << " frames\n";
    return 0;
}
