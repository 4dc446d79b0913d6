// A row of the master EventGachaReward table: one reward of an event gacha.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_EVENT_GACHA_REWARD_COLUMNS(COL, DATE)   \
    COL(std::int64_t, eventGachaRewardId, EventGachaRewardId) \
    COL(::Tarvik::RelationType, relationId, RelationId)       \
    COL(std::int64_t, relationMasterId, RelationMasterId)     \
    COL(std::int32_t, quantity, Quantity)

namespace Tarvik {

class MasterEventGachaRewardEntity final : public Vornex::EntityBase<MasterEventGachaRewardEntity> {
    TARVIK_MASTER_ROW(MasterEventGachaRewardEntity, TARVIK_MASTER_EVENT_GACHA_REWARD_COLUMNS, true)
};

}  // namespace Tarvik
