// A row of the master knock-back table: one hit-point threshold of a knock-back type.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

// One threshold row of a knock-back type; rows that share a knockBackTypeId together form that
// type's set of thresholds.
class MasterKnockBackTypeEntity : public Vornex::EntityBase<MasterKnockBackTypeEntity> {
public:
    std::int64_t Id() const override { return id; }
    // There is no enable column among the fields, so each row reports itself enabled.
    bool Enable() const override { return true; }
    std::int32_t KnockBackTypeId() const { return knockBackTypeId; }
    std::int32_t KnockBackHpRatio() const { return knockBackHpRatio; }

    static const engine::FieldTable<MasterKnockBackTypeEntity>& Fields() {
        // Built on the first call and shared by later ones; a new member needs its own entry here
        // to be listed.
        static const engine::FieldTable<MasterKnockBackTypeEntity> table{
            ENGINE_FIELD(MasterKnockBackTypeEntity, id),
            ENGINE_FIELD(MasterKnockBackTypeEntity, knockBackTypeId),
            ENGINE_FIELD(MasterKnockBackTypeEntity, knockBackHpRatio),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int32_t knockBackTypeId = 0;
    // In ten-thousandths of full hit points: 2500 with 1200 full hit points gives a threshold of
    // 300.
    std::int32_t knockBackHpRatio = 0;
};

}  // namespace Tarvik
