// The master table of ArenaRankingReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterArenaRankingRewardEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterArenaRankingRewardRepository final
    : public MasterRepositoryBase<MasterArenaRankingRewardEntity,
                                  MasterArenaRankingRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ARENA_RANKING_REWARD_COLUMNS)
};

}  // namespace Tarvik
