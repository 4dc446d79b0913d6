// A row of the master UserRankReward table: a reward by player rank, never filled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_USER_RANK_REWARD_COLUMNS(COL, DATE) \
    COL(std::int32_t, userRank, UserRank)                 \
    COL(::Tarvik::RelationType, relationId, RelationId)   \
    COL(std::int32_t, relationMasterId, RelationMasterId) \
    COL(std::int32_t, rewardQuantity, RewardQuantity)

namespace Tarvik {

class MasterUserRankRewardEntity final : public Vornex::EntityBase<MasterUserRankRewardEntity> {
    TARVIK_MASTER_ROW(MasterUserRankRewardEntity, TARVIK_MASTER_USER_RANK_REWARD_COLUMNS, true)
};

}  // namespace Tarvik
