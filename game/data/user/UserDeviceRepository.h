// The device, transfer-code and reward-receipt tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/user/UserDeviceEntity.h"
#include "game/data/user/UserRepositoryBase.h"

namespace Tarvik {

class UserDeviceRepository : public UserRepositoryBase<UserDeviceEntity, UserDeviceRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_DEVICE_COLUMNS)
};

class UserMigrateRepository : public UserRepositoryBase<UserMigrateEntity, UserMigrateRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MIGRATE_COLUMNS)
    // As the base load; a password an older file still holds is dropped.
    static void LoadSync(bool isEncrypt);
};

class UserReceiveBeaconRewardRepository
    : public UserRepositoryBase<UserReceiveBeaconRewardEntity, UserReceiveBeaconRewardRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_RECEIVE_BEACON_REWARD_COLUMNS)
};

class UserReceiveCompensationRepository
    : public UserRepositoryBase<UserReceiveCompensationEntity, UserReceiveCompensationRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_RECEIVE_COMPENSATION_COLUMNS)
};

class UserReceiveAdRewardRepository
    : public UserRepositoryBase<UserReceiveAdRewardEntity, UserReceiveAdRewardRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_RECEIVE_AD_REWARD_COLUMNS)
};

class UserReceiveOfferwallRewardRepository
    : public UserRepositoryBase<UserReceiveOfferwallRewardEntity,
                                UserReceiveOfferwallRewardRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_RECEIVE_OFFERWALL_REWARD_COLUMNS)
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserDeviceEntity, UserDeviceRepository)
TARVIK_USER_TABLE_EXTERN(UserMigrateEntity, UserMigrateRepository)
TARVIK_USER_TABLE_EXTERN(UserReceiveBeaconRewardEntity, UserReceiveBeaconRewardRepository)
TARVIK_USER_TABLE_EXTERN(UserReceiveCompensationEntity, UserReceiveCompensationRepository)
TARVIK_USER_TABLE_EXTERN(UserReceiveAdRewardEntity, UserReceiveAdRewardRepository)
TARVIK_USER_TABLE_EXTERN(UserReceiveOfferwallRewardEntity, UserReceiveOfferwallRewardRepository)
