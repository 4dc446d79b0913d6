// Loads every user table from its enciphered file, as the title does on each start: the
// files are written once through the reply frame (every registered reply key, rows spread
// evenly), then the loader reads them back. Arguments: rows in all tables together.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/WorkerPool.h"
#include "framework/data/PathManager.h"
#include "game/data/user/UserDataLoader.h"
#include "game/data/user/UserReplyFrame.h"
#include "game/data/user/UserReplyTables.h"

namespace {

// Times the loader on files prepared in advance. Fixture builds one JSON reply with an array for
// every registered key, applies it through the reply frame and steps the runtime until the outcome
// arrives, all before the timed loop starts. The loop then only loads, and the fixture's
// destructor removes the folder afterwards.
struct Fixture {
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;

    explicit Fixture(int rows)
        : dir(std::filesystem::temp_directory_path() /
              ("tarvik-bench-loader-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
        engine::RuntimeOptions options;
        options.persistentDataPath = dir.string();
        runtime = std::make_unique<engine::Runtime>(options);
        Vornex::PathManager::SetPersistentDataPath(dir.string());

        const std::vector<std::string> keys = Tarvik::UserReplyKeyRegistry::Keys();
        const int tables = static_cast<int>(keys.size());
        std::string json = "{";
        int id = 1;
        for (int t = 0; t < tables; ++t) {
            json += (t ? ",\"" : "\"") + keys[static_cast<std::size_t>(t)] + "\":[";
            // The first rows % tables tables get one row more, so the counts add up to exactly
            // rows: 350 rows over 33 tables would put 11 in each of the first 20 and 10 in each of
            // the other 13.
            const int count = rows / tables + (t < rows % tables ? 1 : 0);
            for (int r = 0; r < count; ++r, ++id)
                json += (r ? ",{\"id\":" : "{\"id\":") + std::to_string(id) +
                        ",\"userId\":100001,\"enable\":true}";
            json += "]";
        }
        json += "}";
        bool written = false;
        // The callback sets a local through a reference, so the constructor must not return before
        // it has run.
        Tarvik::UserReplyFrame::Apply(engine::Json::Parse(json), keys)
            .Subscribe([&](const Tarvik::ReplyApplyOutcome&) { written = true; });
        while (!written) runtime->Step(1.0f / 60.0f);
    }
    ~Fixture() {
        // Worker jobs may still be using the folder, so they finish before the runtime goes and
        // the files are deleted.
        engine::rx::WorkerPool::Shared().WaitIdle();
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_UserDataLoaderLoad(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto damaged = Tarvik::UserDataLoader::Load();
        benchmark::DoNotOptimize(damaged);
        // An empty result means that no table was reported as damaged; anything else ends the run
        // with an error instead of a time.
        if (!damaged.empty()) state.SkipWithError("a table file did not load");
    }
    state.counters["tables"] = static_cast<double>(Tarvik::UserReplyKeyRegistry::Keys().size());
}

BENCHMARK(BM_UserDataLoaderLoad)->Arg(350)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
