// A row of the master game-constant table: a named constant and its value as text.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterGameConstantEntity : public Vornex::EntityBase<MasterGameConstantEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }

    static const engine::FieldTable<MasterGameConstantEntity>& Fields() {
        static const engine::FieldTable<MasterGameConstantEntity> table{
            ENGINE_FIELD(MasterGameConstantEntity, id),
            ENGINE_FIELD(MasterGameConstantEntity, key),
            ENGINE_FIELD(MasterGameConstantEntity, value),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::string key;
    std::string value;
};

}  // namespace Tarvik
