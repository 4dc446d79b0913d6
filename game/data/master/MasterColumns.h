// The one column list of a master row: its fields, readers, field table, column descriptors
// and the table's finder pairs all expand from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/FieldTable.h"
#include "framework/data/EntityBase.h"
#include "framework/ext/DateTime.h"
#include "framework/time/DateColumnCache.h"

// A column list names the columns between `id` and `enable`, in file order:
//
//   #define TARVIK_MASTER_SKILL_COLUMNS(COL, DATE)  (one column a line, each line continued)
//       COL(std::optional<std::string>, name, Name)
//       COL(::Tarvik::SkillType, typeId, TypeId)
//       DATE(startDate, StartDate)
//
// COL(type, key, Reader) is a plain column; DATE(key, Reader) a date column, kept as its text
// and re-parsed only when the text changed (a text that is missing or no date keeps the last
// value, starting at the minimum date). Inside the row class
//   TARVIK_MASTER_ROW(MasterSkillEntity, TARVIK_MASTER_SKILL_COLUMNS, true)
// declares id, the columns and enable (with that default), their readers and Fields(); inside
// the table class TARVIK_MASTER_FINDERS(TARVIK_MASTER_SKILL_COLUMNS) declares FindBy<Reader>
// and FindAllBy<Reader> for every listed column.

namespace Tarvik {

enum class MasterColumnKind { Int32, Int64, Bool, Text, Date, Enum };

// One column as the table files carry it: the key and what kind of value it holds.
struct MasterColumn {
    std::string_view key;
    MasterColumnKind kind;
};

template <class T>
constexpr MasterColumnKind MasterColumnKindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return MasterColumnKind::Bool;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return MasterColumnKind::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return MasterColumnKind::Int64;
    else if constexpr (std::is_enum_v<T>)
        return MasterColumnKind::Enum;
    else {
        static_assert(std::is_same_v<T, std::optional<std::string>>, "unsupported column type");
        return MasterColumnKind::Text;
    }
}

}  // namespace Tarvik

#define TARVIK_MASTER_FIELD_(type, key, Reader) type key{};
#define TARVIK_MASTER_DATE_FIELD_(key, Reader) \
    std::optional<std::string> key;            \
    ::Vornex::DateColumnCache key##Cache_;
#define TARVIK_MASTER_READER_(type, key, Reader) \
    const type& Reader() const {                 \
        return key;                              \
    }
#define TARVIK_MASTER_DATE_READER_(key, Reader) \
    const ::Vornex::DateTime& Reader() const {  \
        return key##Cache_.Get(key);            \
    }
#define TARVIK_MASTER_ENTRY_(type, key, Reader) ENGINE_FIELD(MasterSelf_, key),
#define TARVIK_MASTER_DATE_ENTRY_(key, Reader) ENGINE_FIELD(MasterSelf_, key),
#define TARVIK_MASTER_DESC_(type, key, Reader) {#key, ::Tarvik::MasterColumnKindOf<type>()},
#define TARVIK_MASTER_DATE_DESC_(key, Reader) {#key, ::Tarvik::MasterColumnKind::Date},
// The pair of VORNEX_COLUMN_FINDERS, but calling the base's value finders by their qualified
// name: a column named `value` declares FindByValue itself, hiding the base's.
#define TARVIK_MASTER_FINDER_PAIR_(Reader)                                              \
    using Reader##ColumnValue = std::remove_cvref_t<                                    \
        std::invoke_result_t<decltype(&EntityType::Reader), const EntityType&>>;        \
    static EntityPtr FindBy##Reader(const Reader##ColumnValue& value) {                 \
        return MasterBase::FindByValue(&EntityType::Reader, value);                     \
    }                                                                                   \
    static std::optional<RowList> FindAllBy##Reader(const Reader##ColumnValue& value) { \
        return MasterBase::FindAllByValue(&EntityType::Reader, value);                  \
    }
#define TARVIK_MASTER_FINDER_(type, key, Reader) TARVIK_MASTER_FINDER_PAIR_(Reader)
#define TARVIK_MASTER_DATE_FINDER_(key, Reader) TARVIK_MASTER_FINDER_PAIR_(Reader)

#define TARVIK_MASTER_ROW(Entity, COLUMNS, enableDefault)            \
public:                                                              \
    using MasterSelf_ = Entity;                                      \
    std::int64_t Id() const override {                               \
        return id;                                                   \
    }                                                                \
    bool Enable() const override {                                   \
        return enable;                                               \
    }                                                                \
    COLUMNS(TARVIK_MASTER_READER_, TARVIK_MASTER_DATE_READER_)       \
    static const ::engine::FieldTable<Entity>& Fields() {            \
        static const ::engine::FieldTable<Entity> table{             \
            ENGINE_FIELD(MasterSelf_, id),                           \
            COLUMNS(TARVIK_MASTER_ENTRY_, TARVIK_MASTER_DATE_ENTRY_) \
                ENGINE_FIELD(MasterSelf_, enable)};                  \
        return table;                                                \
    }                                                                \
    static const std::vector<::Tarvik::MasterColumn>& Columns() {    \
        static const std::vector<::Tarvik::MasterColumn> columns{    \
            {"id", ::Tarvik::MasterColumnKind::Int64},               \
            COLUMNS(TARVIK_MASTER_DESC_, TARVIK_MASTER_DATE_DESC_){  \
                "enable", ::Tarvik::MasterColumnKind::Bool}};        \
        return columns;                                              \
    }                                                                \
                                                                     \
private:                                                             \
    std::int64_t id = 0;                                             \
    COLUMNS(TARVIK_MASTER_FIELD_, TARVIK_MASTER_DATE_FIELD_)         \
    bool enable = enableDefault;                                     \
                                                                     \
public:

#define TARVIK_MASTER_FINDERS(COLUMNS) COLUMNS(TARVIK_MASTER_FINDER_, TARVIK_MASTER_DATE_FINDER_)
