// The master table of LoginBonusReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterLoginBonusRewardEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterLoginBonusRewardRepository final
    : public MasterRepositoryBase<MasterLoginBonusRewardEntity, MasterLoginBonusRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_LOGIN_BONUS_REWARD_COLUMNS)
};

}  // namespace Tarvik
