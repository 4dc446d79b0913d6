// Saves and loads a 10,000-row user table through its enciphered file, and splits the time
// between key derivation, ciphering, JSON and binding the rows.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>

#include "bench/BenchRuntime.h"
#include "engine/json/Json.h"
#include "framework/crypto/Aes.h"
#include "framework/data/EntityBase.h"
#include "framework/data/PathManager.h"
#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"

namespace {

// Fills a repository with generated rows once per process, then times its save, its load and its
// file-size query whole, and the save and load again stage by stage. Every benchmark calls Setup
// first, which points the data path at a temporary folder before it inserts the rows. The load
// benchmarks write their file with SaveSync outside the timed loop. The staged ones read the clock
// between steps, add up the differences over the iterations and hand the sums to Report, which
// turns them into shares.
constexpr int kRows = 10000;

// Shaped like an owned-character row of the user tables.
class UserCharacterEntity : public Vornex::EntityBase<UserCharacterEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    // Names the members for the field table from inside the class, since they are private. The
    // local static is built on the first call and reused after that. The dictionary keys in Setup
    // are spelled like these members, so a renamed member needs the same change there.
    static const engine::FieldTable<UserCharacterEntity>& Fields() {
        using E = UserCharacterEntity;
        static const engine::FieldTable<E> table{
            ENGINE_FIELD(E, id),
            ENGINE_FIELD(E, userId),
            ENGINE_FIELD(E, masterCharacterId),
            ENGINE_FIELD(E, level),
            ENGINE_FIELD(E, experience),
            ENGINE_FIELD(E, limitBreak),
            ENGINE_FIELD(E, skillLevel),
            ENGINE_FIELD(E, weaponId),
            ENGINE_FIELD(E, isFavorite),
            ENGINE_FIELD(E, isLock),
            ENGINE_FIELD(E, rate),
            ENGINE_FIELD(E, nickname),
            ENGINE_FIELD(E, createDate),
            ENGINE_FIELD(E, updateDate),
            ENGINE_FIELD(E, enable),
        };
        return table;
    }

private:
    std::int64_t id = 0, userId = 0, masterCharacterId = 0;
    std::int32_t level = 0;
    std::int64_t experience = 0;
    std::int32_t limitBreak = 0, skillLevel = 0;
    std::int64_t weaponId = 0;
    bool isFavorite = false, isLock = false;
    float rate = 0;
    std::optional<std::string> nickname, createDate, updateDate;
    bool enable = true;
};

class UserCharacterRepository
    : public Vornex::RepositoryBase<UserCharacterEntity, UserCharacterRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }
};
using Table = UserCharacterRepository;

void Setup() {
    BenchRuntime();
    // Google Benchmark may enter a benchmark function several times while it settles the iteration
    // count, and each entry calls Setup. The flag keeps the rows from being inserted again.
    static bool done = false;
    if (done) return;
    done = true;
    // The process id in the name keeps two runs at the same time out of each other's files.
    auto dir =
        std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Vornex::PathManager::SetPersistentDataPath(dir.string());
    auto rows = std::make_shared<engine::JsonList>();
    // Ids run from 1 to 10,000 without repeats and the other values are constant or follow from i,
    // so each run saves the same rows. For i = 161 the level is 161 % 80 = 1, the experience is
    // 161 * 137 = 22,057, and isFavorite is true because 161 is 7 * 23.
    for (int i = 1; i <= kRows; ++i) {
        rows->push_back(engine::JsonDict{{"id", i},
                                         {"userId", 1000123},
                                         {"masterCharacterId", 10000 + i % 300},
                                         {"level", i % 80},
                                         {"experience", i * 137},
                                         {"limitBreak", i % 5},
                                         {"skillLevel", i % 10},
                                         {"weaponId", 500000 + i},
                                         {"isFavorite", i % 7 == 0},
                                         {"isLock", i % 3 == 0},
                                         {"rate", 1.25 + i % 10 * 0.1},
                                         {"nickname", "キャラ" + std::to_string(i)},
                                         {"createDate", "2024/01/01 05:00:00"},
                                         {"updateDate", "2024/06/30 23:59:59"},
                                         {"enable", true}});
    }
    Table::Insert(rows);
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Takes seconds summed over all iterations. Each share is one sum divided by the total of the
// five, so the iteration count cancels out and the shares add up to 1. With kdf 2, cipher 1, json
// 4, bind 0 and io 1 the total is 8, kdf_share is 0.25 and json_share is 0.5.
void Report(benchmark::State& state, double kdf, double cipher, double json, double bind,
            double io) {
    double total = kdf + cipher + json + bind + io;
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["kdf_share"] = kdf / total;
    state.counters["cipher_share"] = cipher / total;
    state.counters["json_share"] = json / total;
    state.counters["bind_share"] = bind / total;
    state.counters["file_share"] = io / total;
}

// The whole save as the table does it.
void BM_SaveSync(benchmark::State& state) {
    Setup();
    for (auto _ : state) Table::SaveSync(true);
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveSync)->Unit(benchmark::kMillisecond);

// The whole load as the table does it.
void BM_LoadSync(benchmark::State& state) {
    Setup();
    Table::SaveSync(true);
    for (auto _ : state) Table::LoadSync(true);
    // The table already holds kRows rows before the first load, so this catches a load that adds
    // to the rows instead of replacing them.
    if (Table::Count() != kRows) state.SkipWithError("the table did not load back");
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadSync)->Unit(benchmark::kMillisecond);

// The size the table's file would have, as the content check asks it: the JSON and the cipher,
// with the class's kept key (no key derivation per call).
void BM_GetFileSize(benchmark::State& state) {
    Setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Table::GetFileSize(Table::EncryptPassword(), Table::EncryptSalt()));
}
BENCHMARK(BM_GetFileSize)->Unit(benchmark::kMillisecond);

// The save's steps one by one (writing the stored fields is the JSON step), for the shares.
void BM_SavePhases(benchmark::State& state) {
    Setup();
    double kdf = 0, cipher = 0, json = 0, io = 0;
    auto folder = Vornex::SaveLocationConstants::UserData();
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto text = Table::RowsToJson(Table::EntityList(), false);
        auto t1 = Clock::now();
        auto encryptor =
            Vornex::Aes::CreateEncryptor(Table::EncryptPassword(), Table::EncryptSalt());
        auto t2 = Clock::now();
        Vornex::ByteArray padded(text.begin(), text.end());
        // Rounds up to whole 16-byte blocks with zero bytes: 33 bytes give 48 / 16 * 16 = 48,
        // while 32 give 47 / 16 = 2 blocks and stay 32. The copy and the padding count as cipher
        // time.
        padded.resize((padded.size() + 15) / 16 * 16, 0);
        auto bytes = encryptor.Transform(padded);
        auto t3 = Clock::now();
        Vornex::ExIO::WriteAllBytes(folder, Table::FileBaseName() + ".bytes", bytes);
        auto t4 = Clock::now();
        json += Seconds(t0, t1);
        kdf += Seconds(t1, t2);
        cipher += Seconds(t2, t3);
        io += Seconds(t3, t4);
    }
    // A save binds no rows, so bind is passed as 0 and bind_share comes out as 0.
    Report(state, kdf, cipher, json, 0, io);
}
BENCHMARK(BM_SavePhases)->Unit(benchmark::kMillisecond);

// The load's steps one by one: read, derive, decipher, parse, bind.
void BM_LoadPhases(benchmark::State& state) {
    Setup();
    Table::SaveSync(true);
    double kdf = 0, cipher = 0, json = 0, bind = 0, io = 0;
    auto folder = Vornex::SaveLocationConstants::UserData();
    for (auto _ : state) {
        auto t0 = Clock::now();
        auto bytes = Vornex::ExIO::ReadAllBytes(folder, Table::FileBaseName() + ".bytes");
        auto t1 = Clock::now();
        auto decryptor =
            Vornex::Aes::CreateDecryptor(Table::EncryptPassword(), Table::EncryptSalt());
        auto t2 = Clock::now();
        auto plain = decryptor.Transform(bytes);
        std::string text(plain.begin(), plain.end());
        // Cuts the zero padding off before the parse. If the text held nothing but zeros,
        // find_last_not_of would return npos, and npos + 1 wraps to 0, which leaves an empty
        // string.
        text.resize(text.find_last_not_of('\0') + 1);
        auto t3 = Clock::now();
        auto root = engine::Json::Parse(text);
        auto t4 = Clock::now();
        Table::RowList rows;
        rows.reserve(kRows);
        for (auto& item : *root.AsDict()->At("data").AsList()) {
            auto row = std::make_shared<UserCharacterEntity>();
            row->ReadStored(*item.AsDict());
            rows.push_back(std::move(row));
        }
        // Keeps the bound rows from being optimized away. They are freed at the end of the
        // iteration, after t5, so freeing them is part of the benchmark's own time but of none of
        // the shares.
        benchmark::DoNotOptimize(rows);
        auto t5 = Clock::now();
        io += Seconds(t0, t1);
        kdf += Seconds(t1, t2);
        cipher += Seconds(t2, t3);
        json += Seconds(t3, t4);
        bind += Seconds(t4, t5);
    }
    Report(state, kdf, cipher, json, bind, io);
}
BENCHMARK(BM_LoadPhases)->Unit(benchmark::kMillisecond);

}  // namespace
