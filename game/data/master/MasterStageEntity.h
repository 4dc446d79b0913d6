// A row of the master stage table: the stage's field length and its gate positions.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "framework/data/EntityBase.h"

namespace Tarvik {

class MasterStageEntity : public Vornex::EntityBase<MasterStageEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    std::int32_t Distance() const { return distance; }
    enum class BattleGateType { PlayerBase = 0, EnemyBase = 1 };
    // The gate's position on the field's x axis: half the distance, in field units.
    engine::Vector3 GateDistance(BattleGateType gate) const {
        const float half = static_cast<float>(distance) * 0.01f * 0.5f;
        return {gate == BattleGateType::PlayerBase ? -half : half, 0, 0};
    }

    static const engine::FieldTable<MasterStageEntity>& Fields() {
        static const engine::FieldTable<MasterStageEntity> table{
            ENGINE_FIELD(MasterStageEntity, id),
            ENGINE_FIELD(MasterStageEntity, distance),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int32_t distance = 0;
};

}  // namespace Tarvik
