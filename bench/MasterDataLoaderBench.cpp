// A full master data load over every table file made by scripts/gen-master-tables with a live
// game's row counts: on the worker pool and on one thread, the largest table alone, and the
// whole set split into reading, deciphering, parsing and binding.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/rx/WorkerPool.h"
#include "framework/crypto/Aes.h"
#include "framework/data/Serialization.h"
#include "framework/data/TableFile.h"
#include "framework/ext/ExIO.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/master/MasterDataLoaderTables.h"

namespace {

const std::string& TablesFolder() {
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

void BM_FullLoadOneThread(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) benchmark::DoNotOptimize(Tarvik::MasterDataLoader::Load(folder, nullptr));
}

void BM_LargestTable(benchmark::State& state) {
    auto& folder = TablesFolder();
    for (auto _ : state) Tarvik::MasterStageEnemyRepository::LoadSync(folder);
    state.counters["rows"] = Tarvik::MasterStageEnemyRepository::Count();
}

// One stage of one table's load: 0 reads the file, 1 deciphers it, 2 parses the JSON into
// values, 3 parses and binds the rows.
template <class Repository>
void RunStage(const std::string& folder, int stage) {
    using Entity = typename Repository::EntityType;
    static const std::string plain = [&folder] {
        auto bytes = Vornex::ExIO::ReadAllBytes(folder, Repository::FileName());
        auto text = Vornex::Aes::DecryptToString(bytes, Repository::EncryptPassword(),
                                                 Repository::EncryptSalt());
        text.resize(text.find_last_not_of('\0') + 1);
        return text;
    }();
    static const auto bytes = Vornex::ExIO::ReadAllBytes(folder, Repository::FileName());
    switch (stage) {
        case 0:
            benchmark::DoNotOptimize(Vornex::ExIO::ReadAllBytes(folder, Repository::FileName()));
            break;
        case 1:
            benchmark::DoNotOptimize(Vornex::Aes::DecryptToString(
                bytes, Repository::EncryptPassword(), Repository::EncryptSalt()));
            break;
        case 2:
            benchmark::DoNotOptimize(Vornex::TableFile::ParseRows(plain, "bench"));
            break;
        case 3:
            benchmark::DoNotOptimize(Vornex::Serialization<Entity>::Read(plain, "bench"));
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

BENCHMARK(BM_FullLoadOnPool)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullLoadOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSetStages)->ArgName("stage")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
