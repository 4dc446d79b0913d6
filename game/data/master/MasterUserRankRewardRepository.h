// The master table of UserRankReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterUserRankRewardEntity.h"

namespace Tarvik {

class MasterUserRankRewardRepository final
    : public MasterRepositoryBase<MasterUserRankRewardEntity, MasterUserRankRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_USER_RANK_REWARD_COLUMNS)
};

}  // namespace Tarvik
