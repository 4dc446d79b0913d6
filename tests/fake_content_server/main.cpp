// Builds the fixture world's content, or serves built content on loopback and prints its base
// URL until stopped.
//   fake_content_server --build DIR [--world FILE] [--master DIR]
//   fake_content_server [--content DIR | --world FILE [--master DIR]]
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

#include "tests/support/FakeContentServer.h"
#include "tests/support/FakeGameServer.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void OnSignal(int) {
    stop = 1;
}
int Usage() {
    std::cerr << "usage: fake_content_server --build DIR [--world FILE] [--master DIR]\n"
                 "       fake_content_server [--content DIR | --world FILE [--master DIR]]\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string world = tarvik_test::FakeGameServer::DefaultWorldFile();
    std::string master, content, build;
    for (int i = 1; i < argc; ++i) {
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = false;
        if (std::strcmp(argv[i], "--world") == 0)
            ok = value(world);
        else if (std::strcmp(argv[i], "--master") == 0)
            ok = value(master);
        else if (std::strcmp(argv[i], "--content") == 0)
            ok = value(content);
        else if (std::strcmp(argv[i], "--build") == 0)
            ok = value(build);
        if (!ok) return Usage();
    }
    try {
        if (!build.empty()) {
            auto files = tarvik_test::FakeContentServer::WorldContent(world, master);
            tarvik_test::FakeContentServer::WriteContent(files, build);
            std::cout << "built " << files.size() << " files in " << build << std::endl;
            return 0;
        }
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // Ends with whoever started it, even one killed outright (a script or test timing out).
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        tarvik_test::FakeContentServer server;
        if (!content.empty()) {
            server.LoadContent(content);
        } else {
            for (auto& file : tarvik_test::FakeContentServer::WorldContent(world, master))
                server.AddFile(std::move(file));
        }
        server.Start();
        std::cout << server.BaseUrl() << std::endl;
        while (!stop) ::pause();
    } catch (const std::exception& e) {
        std::cerr << "fake_content_server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
