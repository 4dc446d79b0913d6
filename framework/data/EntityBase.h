// Base of every row class: binds its columns by name from parsed JSON through its field table.
#pragma once

#include "engine/json/FieldTable.h"
#include "engine/json/JsonWriter.h"
#include "framework/data/IEntity.h"

namespace Vornex {

// A row class TSelf derives from EntityBase<TSelf> and declares its columns once, in order:
//
//   class UserItemEntity : public Vornex::EntityBase<UserItemEntity> {
//   public:
//       std::int64_t Id() const override { return id; }
//       bool Enable() const override { return enable; }
//       static const engine::FieldTable<UserItemEntity>& Fields() {
//           static const engine::FieldTable<UserItemEntity> table{
//               ENGINE_FIELD(UserItemEntity, id), ENGINE_FIELD(UserItemEntity, itemId),
//               ENGINE_FIELD(UserItemEntity, enable)};
//           return table;
//       }
//   private:
//       std::int64_t id = 0;
//       std::int64_t itemId = 0;
//       bool enable = true;
//   };
//
// The table stands in for reflection: a key fills the field of exactly its name; a field whose
// type the table files do not store (a date, a list, a dictionary) or that is marked unstored
// is filled by replies but never written. A row class may add a static Properties() table of
// its settable public properties for SetProperty.
template <class TSelf>
class EntityBase : public IEntity {
public:
    // Nothing for a null or empty dictionary. A conversion error stops the fill at that key,
    // leaving the columns set before it.
    void SetField(const engine::JsonDict* values) override {
        if (!values || values->empty()) return;
        TSelf::Fields().Bind(Self(), *values);
    }
    void SetField(const engine::JsonDictPtr& values) { SetField(values.get()); }
    void SetField(const engine::JsonDict& values) { SetField(&values); }

    void SetProperty(const engine::JsonDict* values) override {
        if (!values || values->empty()) return;
        if constexpr (requires { TSelf::Properties(); }) TSelf::Properties().Bind(Self(), *values);
    }
    void SetProperty(const engine::JsonDictPtr& values) { SetProperty(values.get()); }
    void SetProperty(const engine::JsonDict& values) { SetProperty(&values); }

    // The stored columns as one JSON object, in declaration order (the table file's row form).
    void WriteStored(engine::JsonWriter& writer) const {
        TSelf::Fields().WriteStored(Self(), writer);
    }
    // Sets the stored columns named in the object; other keys and other columns are left.
    void ReadStored(const engine::JsonDict& values) { TSelf::Fields().Bind(Self(), values, true); }
    // The row class's field table, as a table file's rows are bound straight from the parse.
    static const auto& StoredFields() { return TSelf::Fields(); }

private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
    const TSelf& Self() const { return static_cast<const TSelf&>(*this); }
};

}  // namespace Vornex
