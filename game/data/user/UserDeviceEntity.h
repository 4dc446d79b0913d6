// Rows of the device, transfer-code and one-off receipt tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/MemoryOnlyText.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

#define TARVIK_USER_DEVICE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                       \
    COL(std::optional<std::string>, uuid, Uuid)    \
    COL(std::int32_t, platform, Platform)          \
    COL(std::int64_t, userId, UserId)              \
    COL(bool, isMigrated, IsMigrated)              \
    KEY(bool, enable, true)

class UserDeviceEntity : public Vornex::EntityBase<UserDeviceEntity> {
    TARVIK_ROW_COLUMNS(UserDeviceEntity, TARVIK_USER_DEVICE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_MIGRATE_COLUMNS(KEY, COL, DATE)           \
    KEY(std::int64_t, id, 0)                                  \
    COL(std::int64_t, userId, UserId)                         \
    COL(std::optional<std::string>, migrateCode, MigrateCode) \
    COL(Tarvik::MemoryOnlyText, password, Password)           \
    DATE(expireDate, ExpireDate)                              \
    KEY(bool, enable, true)

class UserMigrateEntity : public Vornex::EntityBase<UserMigrateEntity> {
    TARVIK_ROW_COLUMNS(UserMigrateEntity, TARVIK_USER_MIGRATE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    // Both the code and the password are set (neither absent nor empty).
    bool HasMigrationData() const;
    // The code has not expired by the server clock; an expiry that is no date is never valid.
    bool ValidExpireData() const;
    // Drops the password kept in memory.
    void ForgetPassword() { password = {}; }
};

#define TARVIK_USER_RECEIVE_BEACON_REWARD_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                      \
    COL(std::int64_t, userId, UserId)                             \
    COL(std::int64_t, beaconId, BeaconId)                         \
    KEY(bool, enable, true)

class UserReceiveBeaconRewardEntity : public Vornex::EntityBase<UserReceiveBeaconRewardEntity> {
    TARVIK_ROW_COLUMNS(UserReceiveBeaconRewardEntity, TARVIK_USER_RECEIVE_BEACON_REWARD_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_RECEIVE_COMPENSATION_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    COL(std::int64_t, userId, UserId)                            \
    COL(std::int64_t, receivedId, ReceivedId)                    \
    KEY(bool, enable, true)

class UserReceiveCompensationEntity : public Vornex::EntityBase<UserReceiveCompensationEntity> {
    TARVIK_ROW_COLUMNS(UserReceiveCompensationEntity, TARVIK_USER_RECEIVE_COMPENSATION_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_RECEIVE_AD_REWARD_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                  \
    COL(std::int64_t, userId, UserId)                         \
    DATE(lastReceiveTime, LastReceiveTime)                    \
    COL(std::int64_t, videoTypeId, VideoTypeId)               \
    COL(std::int64_t, rewardItemGroupId, RewardItemGroupId)   \
    KEY(bool, enable, true)

class UserReceiveAdRewardEntity : public Vornex::EntityBase<UserReceiveAdRewardEntity> {
    TARVIK_ROW_COLUMNS(UserReceiveAdRewardEntity, TARVIK_USER_RECEIVE_AD_REWARD_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_RECEIVE_OFFERWALL_REWARD_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                         \
    COL(std::int64_t, userId, UserId)                                \
    DATE(lastReceiveTime, LastReceiveTime)                           \
    COL(std::int64_t, videoTypeId, VideoTypeId)                      \
    COL(std::int64_t, rewardItemGroupId, RewardItemGroupId)          \
    KEY(bool, enable, true)

class UserReceiveOfferwallRewardEntity
    : public Vornex::EntityBase<UserReceiveOfferwallRewardEntity> {
    TARVIK_ROW_COLUMNS(UserReceiveOfferwallRewardEntity,
                       TARVIK_USER_RECEIVE_OFFERWALL_REWARD_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
