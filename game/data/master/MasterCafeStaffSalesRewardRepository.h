// The master table of CafeStaffSalesReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCafeStaffSalesRewardEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCafeStaffSalesRewardRepository final
    : public MasterRepositoryBase<MasterCafeStaffSalesRewardEntity,
                                  MasterCafeStaffSalesRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CAFE_STAFF_SALES_REWARD_COLUMNS)

    // The entries of the reward rows whose ids the comma-separated text names, each row once,
    // in table order; a piece that is no number counts as 0. Never null; a reward whose item
    // row is missing is left out.
    static std::vector<GetItemData> CreateGetItemDataList(const std::string& rewardIdString);
};

}  // namespace Tarvik
