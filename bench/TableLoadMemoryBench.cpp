// Peak heap in use while a 10,000-row user table loads from its enciphered file, counted by
// this program's own operator new (so it runs apart from the speed benchmarks).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "bench/BenchRuntime.h"
#include "framework/data/EntityBase.h"
#include "framework/data/PathManager.h"
#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"

namespace {
// Both start from constants, so they are ready before any static object elsewhere allocates
// through the operator new below.
std::atomic<std::size_t> inUse{0}, peak{0};

// Adds a block and raises the peak if the new total exceeds it. fetch_add returns the total before
// the addition, so the size is added once more: 100 in use plus a 24-byte block gives 124. A
// failed exchange reloads seen, so the loop ends when this total is stored or another thread has
// posted one at least as high.
void Count(void* p) {
    auto now = inUse.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    auto seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}
}  // namespace

// Replaces the allocator for the whole program, including the worker threads. Memory taken by
// calling malloc directly is not counted. A request for zero bytes becomes one byte, since new
// must return a non-null pointer.
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
// The compiler takes any free in a delete for a mismatch; this operator new allocates with malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    // The size has to be read before the block is freed. It is the usable size, the same measure
    // Count added, so the total returns to where it was.
    inUse.fetch_sub(malloc_usable_size(p));
    std::free(p);
}
#pragma GCC diagnostic pop
// The size passed in is ignored: it is the requested one and can be smaller than the usable size
// that was counted.
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

constexpr int kRows = 10000;

class UserCharacterEntity : public Vornex::EntityBase<UserCharacterEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    static const engine::FieldTable<UserCharacterEntity>& Fields() {
        using E = UserCharacterEntity;
        static const engine::FieldTable<E> table{
            ENGINE_FIELD(E, id),         ENGINE_FIELD(E, userId),     ENGINE_FIELD(E, level),
            ENGINE_FIELD(E, experience), ENGINE_FIELD(E, isFavorite), ENGINE_FIELD(E, rate),
            ENGINE_FIELD(E, nickname),   ENGINE_FIELD(E, createDate), ENGINE_FIELD(E, enable),
        };
        return table;
    }

private:
    std::int64_t id = 0, userId = 0;
    std::int32_t level = 0;
    std::int64_t experience = 0;
    bool isFavorite = false;
    float rate = 0;
    std::optional<std::string> nickname, createDate;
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

// Saves the table once, then empties and reloads it in each pass, comparing the heap with its
// level just before the load.
void BM_TableLoadPeakHeap(benchmark::State& state) {
    BenchRuntime();
    auto dir =
        std::filesystem::temp_directory_path() / ("tarvik-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Vornex::PathManager::SetPersistentDataPath(dir.string());
    auto rows = std::make_shared<engine::JsonList>();
    for (int i = 1; i <= kRows; ++i)
        rows->push_back(engine::JsonDict{{"id", i},
                                         {"userId", 1000123},
                                         {"level", i % 80},
                                         {"experience", i * 137},
                                         {"isFavorite", i % 7 == 0},
                                         {"rate", 1.25 + i % 10 * 0.1},
                                         {"nickname", "キャラ" + std::to_string(i)},
                                         {"createDate", "2024/01/01 05:00:00"},
                                         {"enable", true}});
    Table::Insert(rows);
    Table::SaveSync(true);
    std::size_t fileSize = std::filesystem::file_size(Vornex::ExIO::PathCombine(
        Vornex::SaveLocationConstants::UserData(), Table::FileBaseName() + ".bytes"));
    rows.reset();
    double peakMb = 0, keptMb = 0;
    for (auto _ : state) {
        Table::DeleteAll();
        // Clearing a list can keep its storage. Giving that back lets the load's own growth of the
        // list show up in the figures.
        Table::EntityList().shrink_to_fit();
        std::size_t base = inUse.load();
        // The peak only ever rises in Count, so it is brought down to the current level here;
        // otherwise the higher mark of building and saving the rows would hide the load's.
        peak.store(base);
        Table::LoadSync(true);
        // The peak includes buffers that the load has already freed, while the next figure is what
        // remains. From a base of 10 MB, a peak of 18 and 14 at the end give 8 and 4.
        peakMb = static_cast<double>(peak.load() - base) / (1 << 20);
        keptMb = static_cast<double>(inUse.load() - base) / (1 << 20);
    }
    if (Table::Count() != kRows) state.SkipWithError("the table did not load back");
    state.counters["peak_heap_MB"] = peakMb;
    state.counters["rows_heap_MB"] = keptMb;
    state.counters["file_MB"] = static_cast<double>(fileSize) / (1 << 20);
}
// The number of passes is fixed. Each pass overwrites the two heap figures, so the counters show
// the last load.
BENCHMARK(BM_TableLoadPeakHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
