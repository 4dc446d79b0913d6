// A row of the master player-ability effectiveness table: an ability's value at a level.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterPlayerAbilityEntity : public Vornex::EntityBase<MasterPlayerAbilityEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    std::int32_t PlayerAbilityTypeId() const { return playerAbilityTypeId; }
    std::int32_t Level() const { return level; }
    std::int32_t Value() const { return value; }

    static const engine::FieldTable<MasterPlayerAbilityEntity>& Fields() {
        static const engine::FieldTable<MasterPlayerAbilityEntity> table{
            ENGINE_FIELD(MasterPlayerAbilityEntity, id),
            ENGINE_FIELD(MasterPlayerAbilityEntity, playerAbilityTypeId),
            ENGINE_FIELD(MasterPlayerAbilityEntity, level),
            ENGINE_FIELD(MasterPlayerAbilityEntity, value),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int32_t playerAbilityTypeId = 0;
    std::int32_t level = 0;
    std::int32_t value = 0;
};

}  // namespace Tarvik
