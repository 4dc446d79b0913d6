// A full master data load over every table file made by scripts/gen-master-tables with a live
// game's row counts: on the worker pool (replacing loaded rows, and into empty tables) and on
// one thread, the largest table alone, the whole set split into reading, deciphering, parsing
// and binding (beside the parser alone and the former path through the value model), and
// master data I's tables alone.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchRuntime.h"
#include "engine/rx/WorkerPool.h"
#include "framework/crypto/Aes.h"
#include "framework/data/Serialization.h"
#include "framework/data/TableFile.h"
#include "framework/ext/ExIO.h"
#include "game/data/master/MasterCharacterBattleTalkRepository.h"
#include "game/data/master/MasterCharacterTalkRepository.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/master/MasterDataLoaderTables.h"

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

void BM_FullLoadOnPool(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) benchmark::DoNotOptimize(Tarvik::MasterDataLoader::Load(folder));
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

void BM_FullLoadOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) benchmark::DoNotOptimize(Tarvik::MasterDataLoader::Load(folder, nullptr));
}

void BM_LargestTable(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) Tarvik::MasterStageEnemyRepository::LoadSync(folder);
    state.counters["rows"] = Tarvik::MasterStageEnemyRepository::Count();
}

// The rows as the load made them before: every value of the text in the engine's model,
// then each row bound from its dictionary.
template <class Entity>
std::vector<std::shared_ptr<Entity>> ModelPathRows(const std::string& plain) {
    auto data = Vornex::TableFile::ParseRows(plain, "bench");
    std::vector<std::shared_ptr<Entity>> rows;
    rows.reserve(data->size());
    for (auto& item : *data) {
        auto row = std::make_shared<Entity>();
        row->ReadStored(*item.AsDict());
        rows.push_back(std::move(row));
    }
    return rows;
}

// One stage of one table's load: 0 reads the file, 1 deciphers it in place with the class's
// kept key, 2 parses the JSON alone (simdjson's document, nothing built: the limit), 3 parses
// and binds the rows as the load does (straight from the document, into one block of rows),
// 4 the former path for comparison: the whole text built as engine values first, then each
// row bound from them.
template <class Repository>
void RunStage(const std::string& folder, int stage) {
    using Entity = typename Repository::EntityType;
    static const std::string plain = Vornex::TableFile::ReadNamed(
        true, folder, Repository::FileName(), Repository::CipherKey(), "bench");
    static const std::string bytes = Vornex::ExIO::ReadAllRaw(folder, Repository::FileName());
    switch (stage) {
        case 0:
            benchmark::DoNotOptimize(Vornex::ExIO::ReadAllRaw(folder, Repository::FileName()));
            break;
        case 1: {
            std::string copy = bytes;
            Vornex::Aes::DecryptInPlace(copy, Repository::CipherKey());
            benchmark::DoNotOptimize(copy);
            break;
        }
        case 2: {
            thread_local simdjson::dom::parser parser;
            simdjson::dom::element root;
            if (parser.parse(plain.data(), plain.size(), true).get(root) != simdjson::SUCCESS)
                throw std::runtime_error("simdjson refused a table file");
            benchmark::DoNotOptimize(root);
            break;
        }
        case 3:
            benchmark::DoNotOptimize(Vornex::Serialization<Entity>::Read(
                plain, "bench", Vornex::RowAllocation::OneBlock));
            break;
        case 4:
            benchmark::DoNotOptimize(ModelPathRows<Entity>(plain));
            break;
    }
}

#define RUN_STAGE_(Name) RunStage<Tarvik::Master##Name##Repository>(folder, stage);

void BM_FullSetStages(benchmark::State& state) {
    auto& folder = TablesFolder();
    int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TARVIK_MASTER_LOAD_TABLES(RUN_STAGE_)
    }
}

// The same set read, deciphered, parsed and bound along the former path, one table after
// another (what the one-thread load cost before rows were bound from the document).
#define MODEL_PATH_TABLE_(Name)                                                                  \
    benchmark::DoNotOptimize(ModelPathRows<Tarvik::Master##Name##Repository::EntityType>(        \
        Vornex::TableFile::ReadNamed(true, folder, Tarvik::Master##Name##Repository::FileName(), \
                                     Tarvik::Master##Name##Repository::CipherKey(), "bench")));

void BM_FullLoadModelPathOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) {
        TARVIK_MASTER_LOAD_TABLES(MODEL_PATH_TABLE_)
    }
}

// Master data I's own tables (characters, growth, skills, enemies, chapters, stages,
// campaigns), each loaded through its prepare-then-swap step, on one thread.
#define TARVIK_MASTER_DATA_ONE_TABLES(X)                                                         \
    X(AdminCharacter)                                                                            \
    X(Campaign)                                                                                  \
    X(ChallengeMission)                                                                          \
    X(Chapter)                                                                                   \
    X(Character) X(CharacterBattleTalk) X(CharacterCategory) X(CharacterElement)                 \
        X(CharacterEvolution) X(CharacterProfile) X(CharacterRankup) X(CharacterSkill)           \
            X(CharacterTalk) X(CharacterVoice) X(Enemy) X(EnemySkill) X(ExperienceType)          \
                X(ForgeMaterial) X(KnockBackType) X(PlayerAbility) X(PlayerAbilityEffectiveness) \
                    X(Skill) X(Spell) X(Stage) X(StageEnemy) X(StageMap) X(StageReward)

#define LOAD_ONE_(Name) Tarvik::Master##Name##Repository::LoadSync(folder);

void BM_MasterDataOneTablesOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) {
        TARVIK_MASTER_DATA_ONE_TABLES(LOAD_ONE_)
    }
}

BENCHMARK(BM_FullLoadOnPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstLoadOnPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullLoadOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSetStages)->ArgName("stage")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoadModelPathOneThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterDataOneTablesOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
