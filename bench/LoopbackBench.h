// The loopback benches' set-up: a runtime on the virtual clock and the fake game server, with the
// client's API pointed at it over fresh tables, data paths and server time.
#pragma once

#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/time/ServerTime.h"
#include "game/api/ApiManager.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_bench {

struct LoopbackBench {
    tarvik_test::TestRuntime rt;
    tarvik_test::FakeGameServer server;

    LoopbackBench() {
        Vornex::ServerTime::Reset();
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
        Tarvik::ApiManager::Configure();
        Tarvik::ApiManager::SetBaseUrl(server.BaseUrl());
        // Frames here cost microseconds: the boot's 60 virtual seconds would pass before a
        // loopback answer does.
        Tarvik::ApiManager::SetTimeout(86400);
    }

    template <class F>
    void StepUntil(F done) {
        while (!done()) rt.Step();
    }
};

}  // namespace tarvik_bench
