// Declares a table's columns once: the row's fields, their read-only properties, the field
// table that binds and stores them, and the table's generated finders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "framework/data/EntityBase.h"
#include "framework/data/RepositoryBase.h"
#include "framework/time/DateColumnCache.h"

// A column list is a macro taking three column kinds, in declaration order:
//   KEY(Type, name, default)  a column with no generated property or finder (id, enable)
//   COL(Type, name, Property) a column with its property and, in a user table, its finders
//   DATE(name, Property)      a date column: its text (the stored field), and a property
//                             that answers the parsed date, parsed again only when the text
//                             changed (PropertyText answers the text)
//
//   #define USER_ITEM_COLUMNS(KEY, COL, DATE) KEY(std::int64_t, id, 0) COL(...) KEY(bool, enable,
//   true) class UserItemEntity : public Vornex::EntityBase<UserItemEntity> {
//       TARVIK_ROW_COLUMNS(UserItemEntity, USER_ITEM_COLUMNS)
//   public: ...
//   };
//   class UserItemRepository : public UserRepositoryBase<...> {
//   public: TARVIK_COLUMN_FINDERS(USER_ITEM_COLUMNS) ...
//   };

#define TARVIK_NO_COLUMN(...)
#define TARVIK_KEY_MEMBER(T, name, def) T name = def;
#define TARVIK_COL_MEMBER(T, name, Prop) T name{};
#define TARVIK_DATE_MEMBER(name, Prop) \
    std::optional<std::string> name;   \
    Vornex::DateColumnCache name##DateCache;
#define TARVIK_COL_GETTER(T, name, Prop) \
    const T& Prop() const {              \
        return name;                     \
    }
#define TARVIK_DATE_GETTER(name, Prop)                     \
    const Vornex::DateTime& Prop() const {                 \
        return name##DateCache.Get(name);                  \
    }                                                      \
    const std::optional<std::string>& Prop##Text() const { \
        return name;                                       \
    }
#define TARVIK_KEY_ENTRY(T, name, def) ENGINE_FIELD(RowSelf, name),
#define TARVIK_COL_ENTRY(T, name, Prop) ENGINE_FIELD(RowSelf, name),
#define TARVIK_DATE_ENTRY(name, Prop) ENGINE_FIELD(RowSelf, name),

// Leaves the class in its public section.
#define TARVIK_ROW_COLUMNS(Class, LIST)                                   \
public:                                                                   \
    using RowSelf = Class;                                                \
    LIST(TARVIK_NO_COLUMN, TARVIK_COL_GETTER, TARVIK_DATE_GETTER)         \
    static const engine::FieldTable<Class>& Fields() {                    \
        static const engine::FieldTable<Class> table{                     \
            LIST(TARVIK_KEY_ENTRY, TARVIK_COL_ENTRY, TARVIK_DATE_ENTRY)}; \
        return table;                                                     \
    }                                                                     \
                                                                          \
private:                                                                  \
    LIST(TARVIK_KEY_MEMBER, TARVIK_COL_MEMBER, TARVIK_DATE_MEMBER)        \
                                                                          \
public:

#define TARVIK_COL_FINDERS(T, name, Prop) VORNEX_COLUMN_FINDERS(Prop, &EntityType::Prop)
#define TARVIK_DATE_FINDERS(name, Prop) VORNEX_COLUMN_FINDERS(Prop, &EntityType::Prop)
// FindBy<Property> / FindAllBy<Property> for every COL and DATE column.
#define TARVIK_COLUMN_FINDERS(LIST) LIST(TARVIK_NO_COLUMN, TARVIK_COL_FINDERS, TARVIK_DATE_FINDERS)

namespace Tarvik {

// A list of enumeration values stored in the table file as a JSON array of integers, so a
// setting such as a list filter survives a restart. A null value reads as the empty list.
struct StoredIntList {
    std::vector<std::int32_t> values;
    bool operator==(const StoredIntList&) const = default;
};

}  // namespace Tarvik

namespace engine {
template <>
struct FieldCodec<Tarvik::StoredIntList> {
    static constexpr bool kStored = true;
    static void Read(const JsonValue& v, Tarvik::StoredIntList& out) {
        Tarvik::StoredIntList list;
        if (!v.IsNull()) {
            if (!v.IsList())
                throw JsonConvertError(
                    JsonConvertError::Reason::InvalidCast,
                    std::string("a ") + JsonKindName(v.Kind()) + " is not a list");
            for (auto& item : *v.AsList()) list.values.push_back(JsonConvert::ToInt32(item));
        }
        out = std::move(list);
    }
    static void Write(JsonWriter& w, const Tarvik::StoredIntList& v) {
        w.BeginArray();
        for (auto n : v.values) w.Int(n);
        w.EndArray();
    }
};
}  // namespace engine
