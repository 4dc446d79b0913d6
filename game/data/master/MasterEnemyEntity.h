// A row of the master enemy table: an enemy of a stage with its stats and spirit reward.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

// Holds one enemy's stats as plain read-only values, filled through the field table rather than by
// setters. The character is kept only as an id, so its details come from a separate lookup in the
// character table. Unlike the rows built from a column list, the fields, readers and table entries
// are written by hand here, so a new column has to be added in all three places.
class MasterEnemyEntity : public Vornex::EntityBase<MasterEnemyEntity> {
public:
    std::int64_t Id() const override { return id; }
    // This table has no enable column, so every row counts as enabled.
    bool Enable() const override { return true; }
    std::int64_t CharacterId() const { return characterId; }
    std::int32_t Hp() const { return hp; }
    std::int32_t Attack() const { return attack; }
    std::int32_t KnockBackTypeId() const { return knockBackTypeId; }
    std::int32_t GainSpiritPower() const { return gainSpiritPower; }

    static const engine::FieldTable<MasterEnemyEntity>& Fields() {
        // Built on the first call and shared by all rows afterwards.
        static const engine::FieldTable<MasterEnemyEntity> table{
            ENGINE_FIELD(MasterEnemyEntity, id),
            ENGINE_FIELD(MasterEnemyEntity, characterId),
            ENGINE_FIELD(MasterEnemyEntity, hp),
            ENGINE_FIELD(MasterEnemyEntity, attack),
            ENGINE_FIELD(MasterEnemyEntity, knockBackTypeId),
            ENGINE_FIELD(MasterEnemyEntity, gainSpiritPower),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t characterId = 0;
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t knockBackTypeId = 0;
    std::int32_t gainSpiritPower = 0;
};

}  // namespace Tarvik
