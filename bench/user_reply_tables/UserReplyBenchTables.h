// The bench tables of the reply frame benchmark: one row class and one repository per table
// number, each table's reply code instantiated in the UserReplyBenchTables*.cpp file of its
// part, so that no one file compiles all 35.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/data/user/UserReplyTables.h"
#include "game/data/user/UserRepositoryBase.h"

namespace reply_bench {

constexpr int kTables = 35;
constexpr int kTablesPerPart = 7;

#define BENCH_ROW_COLUMNS(KEY, COL, DATE)       \
    KEY(std::int64_t, id, 0)                    \
    COL(std::int64_t, userId, UserId)           \
    COL(std::int64_t, masterId, MasterId)       \
    COL(std::int32_t, level, Level)             \
    COL(std::int32_t, count, Count)             \
    COL(std::optional<std::string>, name, Name) \
    DATE(updatedDate, UpdatedDate)              \
    KEY(bool, enable, true)

template <int N>
class BenchEntity : public Vornex::EntityBase<BenchEntity<N>> {
    TARVIK_ROW_COLUMNS(BenchEntity, BENCH_ROW_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

template <int N>
class BenchRepository : public Tarvik::UserRepositoryBase<BenchEntity<N>, BenchRepository<N>> {};

using Tables = std::vector<std::unique_ptr<Tarvik::ReplyTable>>;

// Appends the tables First .. First + sizeof...(N) - 1.
template <int First, int... N>
void AddTables(Tables& tables, std::integer_sequence<int, N...>) {
    (tables.push_back(std::make_unique<Tarvik::ReplyTableOf<BenchRepository<First + N>>>()), ...);
}

// Each appends its part's tables, in table order.
void AddTablesPart0(Tables& tables);
void AddTablesPart1(Tables& tables);
void AddTablesPart2(Tables& tables);
void AddTablesPart3(Tables& tables);
void AddTablesPart4(Tables& tables);

}  // namespace reply_bench
