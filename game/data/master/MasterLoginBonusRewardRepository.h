// The master table of LoginBonusReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterLoginBonusRewardEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class TempLoginBonusEntity;

class MasterLoginBonusRewardRepository final
    : public MasterRepositoryBase<MasterLoginBonusRewardEntity, MasterLoginBonusRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_LOGIN_BONUS_REWARD_COLUMNS)
    // The rewards of the day a pending bonus has reached; null when none (with the temporary
    // tables, game/data/local).
    static std::optional<RowList> FindAllByTempLoginBonusEntity(
        const TempLoginBonusEntity& tempLoginBonus);
};

}  // namespace Tarvik
