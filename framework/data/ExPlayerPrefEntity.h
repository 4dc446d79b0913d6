// One preference: a key, the value's text form and a free category name.
#pragma once

#include <optional>
#include <string>

#include "framework/data/EntityBase.h"

namespace Vornex {

class ExPlayerPrefEntity : public EntityBase<ExPlayerPrefEntity> {
public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    const std::optional<std::string>& Key() const { return key; }
    const std::optional<std::string>& Value() const { return value; }
    const std::optional<std::string>& Category() const { return category; }

    static const engine::FieldTable<ExPlayerPrefEntity>& Fields() {
        static const engine::FieldTable<ExPlayerPrefEntity> table{
            ENGINE_FIELD(ExPlayerPrefEntity, key),
            ENGINE_FIELD(ExPlayerPrefEntity, value),
            ENGINE_FIELD(ExPlayerPrefEntity, category),
        };
        return table;
    }

private:
    std::optional<std::string> key;
    std::optional<std::string> value;
    std::optional<std::string> category;
};

}  // namespace Vornex
