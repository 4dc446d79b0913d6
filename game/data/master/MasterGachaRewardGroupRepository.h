// The master table of GachaRewardGroup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGachaRewardGroupEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGachaRewardGroupRepository final
    : public MasterRepositoryBase<MasterGachaRewardGroupEntity, MasterGachaRewardGroupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GACHA_REWARD_GROUP_COLUMNS)
};

}  // namespace Tarvik
