// A row of the master BeaconReward table: what a beacon gives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_BEACON_REWARD_COLUMNS(COL, DATE)    \
    COL(std::int32_t, beaconId, BeaconId)                 \
    COL(::Tarvik::RelationType, relationId, RelationId)   \
    COL(std::int64_t, relationMasterId, RelationMasterId) \
    COL(std::int64_t, quantity, Quantity)

namespace Tarvik {

class MasterBeaconRewardEntity final : public Vornex::EntityBase<MasterBeaconRewardEntity> {
    TARVIK_MASTER_ROW(MasterBeaconRewardEntity, TARVIK_MASTER_BEACON_REWARD_COLUMNS, true)

    // The character's or item's name, or the scenario's id in decimal; empty text for
    // another kind or a missing row.
    std::string GetRewardName() const;
};

}  // namespace Tarvik
