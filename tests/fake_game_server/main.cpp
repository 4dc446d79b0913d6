// Runs the fake game server on loopback and prints its base URL until stopped; with --state the
// accounts outlive the run.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

#include "tests/support/FakeGameServer.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void OnSignal(int) {
    stop = 1;
}
}  // namespace

int main(int argc, char** argv) {
    tarvik_test::FakeGameServer::Options options;
    long daysLater = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--world") == 0 && i + 1 < argc) {
            options.worldFile = argv[++i];
        } else if (std::strcmp(argv[i], "--state") == 0 && i + 1 < argc) {
            options.stateDirectory = argv[++i];
        } else if (std::strcmp(argv[i], "--days-later") == 0 && i + 1 < argc) {
            daysLater = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::cerr << "usage: fake_game_server [--world FILE] [--state DIR] [--days-later N]\n";
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Ends with whoever started it, even one killed outright (a script or test timing out).
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    tarvik_test::FakeGameServer server(options);
    // A later session: the kept clock moved on, as if the days had passed.
    if (daysLater > 0) server.SetClock(server.Clock().AddDays(static_cast<double>(daysLater)));
    std::cout << server.BaseUrl() << std::endl;
    while (!stop) ::pause();
    return 0;
}
