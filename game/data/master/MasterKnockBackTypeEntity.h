// A row of the master knock-back thresholds: one hit-point ratio of a knock-back type.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_KNOCK_BACK_TYPE_COLUMNS(COL, DATE) \
    COL(std::int32_t, knockBackTypeId, KnockBackTypeId)  \
    COL(std::int32_t, knockBackHpRatio, KnockBackHpRatio)

namespace Tarvik {

class MasterKnockBackTypeEntity final : public Vornex::EntityBase<MasterKnockBackTypeEntity> {
    TARVIK_MASTER_ROW(MasterKnockBackTypeEntity, TARVIK_MASTER_KNOCK_BACK_TYPE_COLUMNS, true)

    // The threshold in hit points for a soldier of that full life, truncated.
    std::int32_t ThresholdHp(std::int32_t fullHp) const;
};

}  // namespace Tarvik
