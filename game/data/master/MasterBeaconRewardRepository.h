// The master table of BeaconReward rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterBeaconRewardEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterBeaconRewardRepository final
    : public MasterRepositoryBase<MasterBeaconRewardEntity, MasterBeaconRewardRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_BEACON_REWARD_COLUMNS)

    // The message telling the player what a detected beacon gives.
    static std::string RewardMessageByBeaconId(std::int32_t beaconId);
};

}  // namespace Tarvik
