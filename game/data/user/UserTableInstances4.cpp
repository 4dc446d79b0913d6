// The compiled template code of user tables, group 4 of 11 (ReceiveBeaconReward,
// ReceiveCompensation, ReceiveAdReward, ReceiveOfferwallReward): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserDeviceRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserReceiveBeaconRewardEntity, UserReceiveBeaconRewardRepository)
TARVIK_USER_TABLE_INSTANCE(UserReceiveCompensationEntity, UserReceiveCompensationRepository)
TARVIK_USER_TABLE_INSTANCE(UserReceiveAdRewardEntity, UserReceiveAdRewardRepository)
TARVIK_USER_TABLE_INSTANCE(UserReceiveOfferwallRewardEntity, UserReceiveOfferwallRewardRepository)
