// Loads master tables from files made by scripts/gen-master-tables with a live game's row
// counts and texts, and splits one load between reading, deciphering, parsing and binding.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Runtime.h"
#include "framework/crypto/Aes.h"
#include "framework/data/Serialization.h"
#include "framework/data/TableFile.h"
#include "framework/ext/ExIO.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"

namespace {

// The generated files, made once per run into a temporary folder.
const std::string& TablesFolder() {
    // The tables live in a runtime's services.
    static const auto runtime = [] {
        engine::RuntimeOptions options;
        options.persistentDataPath = "/tmp/tarvik-bench";
        return std::make_unique<engine::Runtime>(options);
    }();
    // Runs the generator on the first call only. If it throws, the static stays unset and the next
    // call tries again. The seed is fixed, and only the three tables named in the command are
    // made, so a benchmark for another repository needs its table added to that list.
    static const std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "tarvik_bench_master_tables";
        std::filesystem::create_directories(dir);
        std::string command = std::string("python3 ") + TARVIK_SOURCE_DIR +
                              "/scripts/gen-master-tables generate --seed 1 --tables "
                              "Character,CharacterVoice,StageEnemy --out " +
                              dir.string() + " > /dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("gen-master-tables failed");
        return dir.string();
    }();
    return folder;
}

template <class Repository>
void BM_LoadSync(benchmark::State& state) {
    // Asked for before the loop, so that running the generator is not timed.
    auto& folder = TablesFolder();
    for (auto _ : state) {
        Repository::LoadSync(folder);
        benchmark::DoNotOptimize(Repository::Count());
    }
    state.counters["rows"] = Repository::Count();
}

// Times one step of a load per run, chosen by the argument. The inputs of the later steps are
// prepared once before the loop, so each step is measured without those before it. Stage 3 parses
// as well as binds, so binding alone is the difference: 12 ms at stage 3 and 8 ms at stage 2 would
// leave 4 ms.
template <class Repository>
void BM_Stages(benchmark::State& state) {
    using Entity = typename Repository::EntityType;
    auto& folder = TablesFolder();
    auto bytes = Vornex::ExIO::ReadAllBytes(folder, Repository::FileName());
    auto text = Vornex::Aes::DecryptToString(bytes, Repository::EncryptPassword(),
                                             Repository::EncryptSalt());
    // Drops the zero bytes after the JSON, as the parsing stages take the bare text. Stage 1
    // deciphers from the bytes again and leaves this text alone.
    text.resize(text.find_last_not_of('\0') + 1);
    // The choice is made outside the loops so that it costs nothing per iteration. Each case must
    // run its own loop over the state.
    switch (state.range(0)) {
        case 0:  // read the file
            for (auto _ : state)
                benchmark::DoNotOptimize(
                    Vornex::ExIO::ReadAllBytes(folder, Repository::FileName()));
            break;
        case 1:  // key derivation and the cipher
            for (auto _ : state)
                benchmark::DoNotOptimize(Vornex::Aes::DecryptToString(
                    bytes, Repository::EncryptPassword(), Repository::EncryptSalt()));
            break;
        case 2:  // JSON to values
            for (auto _ : state)
                benchmark::DoNotOptimize(Vornex::TableFile::ParseRows(text, "bench"));
            break;
        case 3:  // JSON to values and the values bound into rows
            for (auto _ : state)
                benchmark::DoNotOptimize(Vornex::Serialization<Entity>::Read(text, "bench"));
            break;
    }
    // This is the size of the deciphered text without its trailing zeros, at every stage,
    // including the one that only reads the file.
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The arguments must match the cases in BM_Stages; a number without a case would time nothing.
void StageNames(benchmark::internal::Benchmark* b) {
    b->ArgName("stage")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadSync<Tarvik::MasterStageEnemyRepository>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stages<Tarvik::MasterStageEnemyRepository>)->Apply(StageNames);
BENCHMARK(BM_LoadSync<Tarvik::MasterCharacterVoiceRepository>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stages<Tarvik::MasterCharacterVoiceRepository>)->Apply(StageNames);
BENCHMARK(BM_LoadSync<Tarvik::MasterCharacterRepository>)->Unit(benchmark::kMillisecond);

}  // namespace
