// The master table of StageReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterStageRewardEntity.h"

namespace Tarvik {

class MasterStageRewardRepository final
    : public MasterRepositoryBase<MasterStageRewardEntity, MasterStageRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_STAGE_REWARD_COLUMNS)
};

}  // namespace Tarvik
