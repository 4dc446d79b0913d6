// The master-data load (51 enciphered tables, about 5 MB) and a large reply applied by id,
// beside the limit: the same bytes deciphered with a ready key and parsed by simdjson alone.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/BenchRuntime.h"
#include "engine/json/Json.h"
#include "framework/crypto/Aes.h"
#include "framework/data/EntityBase.h"
#include "framework/data/PathManager.h"
#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"

namespace {

// The reply has to keep an even row count: its rows use every second id, so half of them hit
// existing rows, and the end check of BM_ReplyUpdateById expects exactly kReplyRows * 3 / 2 rows,
// 7,500 for 5,000.
constexpr int kTables = 51;
constexpr int kRowsPerTable = 400;
constexpr int kReplyRows = 5000;

// Shaped like a master row: ids, numbers, flags, names and dates, twenty columns.
class MasterEntity : public Vornex::EntityBase<MasterEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    // The field table is built on the first call and shared by every row afterwards. MasterRow
    // writes the same twenty names as keys, so a field added here needs its key added there to
    // carry data in the benches.
    static const engine::FieldTable<MasterEntity>& Fields() {
        using E = MasterEntity;
        static const engine::FieldTable<E> table{
            ENGINE_FIELD(E, id),        ENGINE_FIELD(E, groupId),     ENGINE_FIELD(E, rarity),
            ENGINE_FIELD(E, attribute), ENGINE_FIELD(E, hp),          ENGINE_FIELD(E, attack),
            ENGINE_FIELD(E, defense),   ENGINE_FIELD(E, speed),       ENGINE_FIELD(E, rate),
            ENGINE_FIELD(E, growth),    ENGINE_FIELD(E, isLimited),   ENGINE_FIELD(E, sortOrder),
            ENGINE_FIELD(E, name),      ENGINE_FIELD(E, description), ENGINE_FIELD(E, assetName),
            ENGINE_FIELD(E, voiceId),   ENGINE_FIELD(E, openDate),    ENGINE_FIELD(E, closeDate),
            ENGINE_FIELD(E, skillId),   ENGINE_FIELD(E, enable),
        };
        return table;
    }

private:
    std::int64_t id = 0, groupId = 0;
    std::int32_t rarity = 0, attribute = 0, hp = 0, attack = 0, defense = 0, speed = 0;
    float rate = 0, growth = 0;
    bool isLimited = false;
    std::int32_t sortOrder = 0;
    std::optional<std::string> name, description, assetName, voiceId, openDate, closeDate;
    std::int64_t skillId = 0;
    bool enable = true;
};

class MasterRepository : public Vornex::RepositoryBase<MasterEntity, MasterRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::AssetBundle();
    }
};
using Master = MasterRepository;

// Builds one row whose values depend only on the table and row numbers, so each run works on the
// same data. Table 3, row 7 gets id 300007. Ids of different tables stay apart while i is below
// 100,000; the largest i used is 9,998, in the reply.
engine::JsonDict MasterRow(int table, int i) {
    std::int64_t id = static_cast<std::int64_t>(table) * 100000 + i;
    return engine::JsonDict{
        {"id", id},
        {"groupId", 1000 + i % 37},
        {"rarity", 1 + i % 5},
        {"attribute", i % 6},
        {"hp", 1000 + i * 7},
        {"attack", 300 + i * 3},
        {"defense", 200 + i * 2},
        {"speed", 90 + i % 40},
        {"rate", 1.05 + i % 10 * 0.05},
        {"growth", 0.125 * (i % 8)},
        {"isLimited", i % 11 == 0},
        {"sortOrder", i},
        {"name", "マスター名前" + std::to_string(id)},
        {"description", "説明文のテキストがここに入ります。" + std::to_string(i)},
        {"assetName", "chara_" + std::to_string(id)},
        {"voiceId", "vo_" + std::to_string(i % 300)},
        {"openDate", "2024/01/01 05:00:00"},
        {"closeDate", "2099/12/31 23:59:59"},
        {"skillId", 700000 + i},
        {"enable", true}};
}

std::string FileName(int table) {
    return "master" + std::to_string(table);
}

// Setup fills this in table order, and it stays unchanged afterwards: Bytes sums its sizes and
// BM_MasterLimit copies each entry before deciphering it.
std::vector<std::string> files;  // the enciphered bytes of each master file, for the limit

// Writes the master files through the repository's own save, then reads their raw bytes back, so
// the limit works on exactly what the load reads. The library may call a benchmark function
// several times while it settles the iteration count, and each one here calls Setup, so the flag
// keeps the files from being made and collected again.
void Setup() {
    BenchRuntime();
    static bool done = false;
    if (done) return;
    done = true;
    // The process id in the name gives two runs at the same time separate folders.
    auto dir =
        std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Vornex::PathManager::SetPersistentDataPath(dir.string());
    auto folder = Vornex::SaveLocationConstants::AssetBundle();
    std::size_t total = 0;
    for (int t = 0; t < kTables; ++t) {
        auto rows = std::make_shared<engine::JsonList>();
        for (int i = 0; i < kRowsPerTable; ++i) rows->push_back(MasterRow(t, i));
        Master::EditorOnlyInsertAndSaveSync(rows, folder, FileName(t), true);
        std::ifstream in(Vornex::ExIO::PathCombine(folder, FileName(t)), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        total += files.back().size();
    }
    // Clears what the writing loop left in the table, so the benches do not start from set-up
    // rows.
    Master::DeleteAll();
    (void)total;
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Reports throughput from the enciphered size of the whole set times the iterations. The load, the
// phases and the limit all use it, so their byte rates share one measure and can be compared
// directly.
void Bytes(benchmark::State& state) {
    std::size_t total = 0;
    for (auto& f : files) total += f.size();
    state.SetBytesProcessed(static_cast<std::int64_t>(total) * state.iterations());
}

// The whole master set through the tables, as the client loads it.
void BM_MasterLoad(benchmark::State& state) {
    Setup();
    auto folder = Vornex::SaveLocationConstants::AssetBundle();
    for (auto _ : state)
        for (int t = 0; t < kTables; ++t) Master::LoadFileSync(folder, FileName(t));
    // All the files go through one repository, and each load replaces the rows of the one before.
    // The count at the end is therefore one table's 400 rows, not 51 * 400 = 20,400.
    if (Master::Count() != kRowsPerTable) state.SkipWithError("the table did not load");
    Bytes(state);
}
BENCHMARK(BM_MasterLoad)->Unit(benchmark::kMillisecond);

// The master load's steps, for the shares: read and decipher (with the table's kept key),
// parse, bind.
void BM_MasterPhases(benchmark::State& state) {
    Setup();
    auto folder = Vornex::SaveLocationConstants::AssetBundle();
    double decipher = 0, parse = 0, bind = 0;
    for (auto _ : state) {
        for (int t = 0; t < kTables; ++t) {
            // Four clock readings cut each file into three adjoining spans, so no work between t0
            // and t3 falls outside a phase.
            auto t0 = Clock::now();
            auto text = Vornex::TableFile::ReadNamed(true, folder, FileName(t), Master::CipherKey(),
                                                     "master");
            auto t1 = Clock::now();
            auto root = engine::Json::ParseLeading(text);
            auto t2 = Clock::now();
            Master::RowList rows;
            // Binds straight from the parsed values, without going through the repository's table.
            // It relies on the root being an object whose "data" is a list of objects, the shape
            // Setup saved.
            for (auto& item : *root.AsDict()->At("data").AsList()) {
                auto row = std::make_shared<MasterEntity>();
                row->ReadStored(*item.AsDict());
                rows.push_back(std::move(row));
            }
            benchmark::DoNotOptimize(rows);
            // Read while the rows, the parsed values and the text are still alive. Freeing them at
            // the end of the loop body counts in the benchmark's own time but in none of the three
            // shares.
            auto t3 = Clock::now();
            decipher += Seconds(t0, t1);
            parse += Seconds(t1, t2);
            bind += Seconds(t2, t3);
        }
    }
    double total = decipher + parse + bind;
    // The shares are fractions of the summed phases and add up to 1: phases of 2, 1 and 1 seconds
    // give 0.5, 0.25 and 0.25.
    state.counters["decipher_share"] = decipher / total;
    state.counters["parse_share"] = parse / total;
    state.counters["bind_share"] = bind / total;
    Bytes(state);
}
BENCHMARK(BM_MasterPhases)->Unit(benchmark::kMillisecond);

// The limit: the same bytes in memory, deciphered with a key derived once, parsed by simdjson
// with nothing built from the parse.
void BM_MasterLimit(benchmark::State& state) {
    Setup();
    // One derivation yields both secrets: the first 16 bytes are the AES-128 key and the last 16
    // the CBC starting block. It runs before the timed loop, so its 1,000 rounds are not part of
    // the limit.
    unsigned char material[32];
    auto& password = Master::EncryptPassword();
    auto& salt = Master::EncryptSalt();
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()),
                      static_cast<int>(salt.size()), 1000, EVP_sha1(), 32, material);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The parser and the buffer live outside the loops, so their memory is reused from file to
    // file instead of being allocated for each one.
    simdjson::dom::parser parser;
    std::string buffer;
    double decipher = 0, parse = 0;
    for (auto _ : state) {
        for (auto& f : files) {
            auto t0 = Clock::now();
            // Deciphering happens in place, so it needs a copy: working on the entry itself would
            // leave the next iteration plain text to decipher. The copy is counted in the decipher
            // share.
            buffer.assign(f);
            // Each file starts its own CBC chain, so the starting block has to be set again;
            // otherwise the first block would be chained to the end of the previous file.
            EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, material, material + 16);
            // With padding off, the update call hands out every whole block and holds none back,
            // so no final call is needed. The input length must be a multiple of 16.
            EVP_CIPHER_CTX_set_padding(ctx, 0);
            int len = 0;
            auto* p = reinterpret_cast<unsigned char*>(buffer.data());
            EVP_DecryptUpdate(ctx, p, &len, p, static_cast<int>(buffer.size()));
            // Cuts the zero bytes that fill the last block, which would otherwise follow the JSON
            // into the parser. A 30-byte text fills 32 bytes; the last non-zero byte is at 29, so
            // the size becomes 30. If every byte were zero, npos + 1 wraps to 0 and the buffer
            // becomes empty.
            buffer.resize(buffer.find_last_not_of('\0') + 1);
            auto t1 = Clock::now();
            simdjson::dom::element root;
            if (parser.parse(buffer).get(root) != simdjson::SUCCESS)
                state.SkipWithError("simdjson refused the file");
            benchmark::DoNotOptimize(root);
            auto t2 = Clock::now();
            decipher += Seconds(t0, t1);
            parse += Seconds(t1, t2);
        }
    }
    EVP_CIPHER_CTX_free(ctx);
    state.counters["decipher_share"] = decipher / (decipher + parse);
    state.counters["parse_share"] = parse / (decipher + parse);
    Bytes(state);
}
BENCHMARK(BM_MasterLimit)->Unit(benchmark::kMillisecond);

// A reply of 5,000 rows (half updates, half new) parsed and applied by id to a table of 5,000.
void BM_ReplyUpdateById(benchmark::State& state) {
    Setup();
    std::string reply = "{\"data\":[";
    for (int i = 0; i < kReplyRows; ++i) {
        if (i) reply += ',';
        // Doubling i gives the even ids 0 to 9,998. The 2,500 below 5,000 match rows of the
        // starting table and the other 2,500 are new.
        reply += engine::Json::Write(engine::JsonValue(MasterRow(0, i * 2)));
    }
    reply += "]}";
    auto start = std::make_shared<engine::JsonList>();
    for (int i = 0; i < kReplyRows; ++i) start->push_back(MasterRow(0, i));
    for (auto _ : state) {
        // The table must be back at ids 0 to 4,999 before each pass, or from the second pass on
        // every reply row would be an update. The reset is kept out of the measured time.
        state.PauseTiming();
        Master::Insert(start);
        state.ResumeTiming();
        // Parsing is timed together with the update, so the figure covers the reply from its text
        // to the applied rows.
        auto root = engine::Json::Parse(reply);
        Master::UpdateById(root.AsDict()->At("data").AsList());
    }
    // 5,000 starting rows plus 2,500 new ones make 7,500; updates must not add to the count.
    if (Master::Count() != kReplyRows * 3 / 2) state.SkipWithError("the reply did not apply");
    state.SetItemsProcessed(static_cast<std::int64_t>(kReplyRows) * state.iterations());
}
BENCHMARK(BM_ReplyUpdateById)->Unit(benchmark::kMillisecond);

}  // namespace
