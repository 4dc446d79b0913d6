// A full master data load over every table file made by scripts/gen-master-tables with a live
// game's row counts: on the worker pool (replacing loaded rows, and into empty tables) and on
// one thread, the largest table alone, the whole set split into reading, deciphering, parsing
// and binding (beside the parser alone and the former path through the value model), and the
// character, enemy and stage tables alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "bench/BenchRuntime.h"
#include "bench/master_stages/MasterStages.h"
#include "engine/rx/WorkerPool.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/master/MasterStageEnemyRepository.h"

namespace {

const std::string& TablesFolder() {
    BenchRuntime();
    static const std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "tarvik_bench_master_all";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string command = std::string("python3 ") + TARVIK_SOURCE_DIR +
                              "/scripts/gen-master-tables generate --seed 1 --out " + dir.string() +
                              " > /dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("gen-master-tables failed");
        return dir.string();
    }();
    return folder;
}

// The load at the title of a fresh start: no rows to replace (a reload also frees the rows it
// replaces, on the main thread).
void BM_FirstLoadOnPool(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) {
        state.PauseTiming();
        Tarvik::MasterDataLoader::Delete();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Tarvik::MasterDataLoader::Load(folder));
    }
}

// The page faults of this process per iteration: what fresh buffers for each file cost.
class FaultCounter {
public:
    FaultCounter() : start_(Faults()) {}
    void Report(benchmark::State& state) const {
        state.counters["faults"] =
            static_cast<double>(Faults() - start_) /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }

private:
    static long Faults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }
    long start_;
};

void BM_FullLoadOnPool(benchmark::State& state) {
    auto& folder = TablesFolder();
    FaultCounter faults;
    for (auto _ : state) benchmark::DoNotOptimize(Tarvik::MasterDataLoader::Load(folder));
    faults.Report(state);
}

void BM_FullLoadOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    FaultCounter faults;
    for (auto _ : state) benchmark::DoNotOptimize(Tarvik::MasterDataLoader::Load(folder, nullptr));
    faults.Report(state);
}

// The same tables, each through its repository's own load on this thread: a fresh read buffer
// and parser for each file, as the loader read them before it kept one set per thread.
void BM_FullLoadFreshBuffersOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    FaultCounter faults;
    for (auto _ : state) master_stages::RunAllTables(folder, 6);
    faults.Report(state);
}

void BM_LargestTable(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state)
        master_stages::RunAllTables(folder, 6,
                                    [](std::string_view n) { return n == "StageEnemy"; });
    state.counters["rows"] = Tarvik::MasterStageEnemyRepository::Count();
}

void BM_FullSetStages(benchmark::State& state) {
    auto& folder = TablesFolder();
    int stage = static_cast<int>(state.range(0));
    for (auto _ : state) master_stages::RunAllTables(folder, stage);
}

// The same set read, deciphered, parsed and bound along the former path, one table after
// another (what the one-thread load cost before rows were bound from the document).
void BM_FullLoadModelPathOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) master_stages::RunAllTables(folder, 5);
}

// The tables of characters, growth, skills, enemies, chapters, stages and
// campaigns, each loaded through its repository's own load, on one thread.
void BM_MasterDataOneTablesOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    static constexpr std::string_view kTables[] = {
        "AdminCharacter",
        "Campaign",
        "ChallengeMission",
        "Chapter",
        "Character",
        "CharacterBattleTalk",
        "CharacterCategory",
        "CharacterElement",
        "CharacterEvolution",
        "CharacterProfile",
        "CharacterRankup",
        "CharacterSkill",
        "CharacterTalk",
        "CharacterVoice",
        "Enemy",
        "EnemySkill",
        "ExperienceType",
        "ForgeMaterial",
        "KnockBackType",
        "PlayerAbility",
        "PlayerAbilityEffectiveness",
        "Skill",
        "Spell",
        "Stage",
        "StageEnemy",
        "StageMap",
        "StageReward",
    };
    auto ofMasterDataOne = [](std::string_view name) {
        return std::find(std::begin(kTables), std::end(kTables), name) != std::end(kTables);
    };
    for (auto _ : state) master_stages::RunAllTables(folder, 6, ofMasterDataOne);
}

// The limit of the two loads above: each file read in one sized read, deciphered and made a
// simdjson document, nothing bound; on the pool as the load posts its tables, and on one thread.
void BM_LimitOnPool(benchmark::State& state) {
    auto& folder = TablesFolder();
    auto& pool = engine::rx::WorkerPool::Shared();
    master_stages::RunAllTablesOnPool(folder, 7, pool);  // every table's kept texts made
    for (auto _ : state) master_stages::RunAllTablesOnPool(folder, 7, pool);
}

void BM_LimitOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    master_stages::RunAllTables(folder, 7);
    for (auto _ : state) master_stages::RunAllTables(folder, 7);
}

// The largest table's limit, beside BM_LargestTable.
void BM_LargestTableLimit(benchmark::State& state) {
    auto& folder = TablesFolder();
    auto largest = [](std::string_view n) { return n == "StageEnemy"; };
    master_stages::RunAllTables(folder, 7, largest);
    for (auto _ : state) master_stages::RunAllTables(folder, 7, largest);
}

BENCHMARK(BM_LimitOnPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LimitOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestTableLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoadOnPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstLoadOnPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullLoadOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullLoadFreshBuffersOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSetStages)->ArgName("stage")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoadModelPathOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterDataOneTablesOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
