// The master table of EventGachaReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterEventGachaRewardEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterEventGachaRewardRepository final
    : public MasterRepositoryBase<MasterEventGachaRewardEntity, MasterEventGachaRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_EVENT_GACHA_REWARD_COLUMNS)
};

}  // namespace Tarvik
