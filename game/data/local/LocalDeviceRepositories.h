// The smaller device tables: the battle being started, notice read marks, beacons received.
#pragma once

#include "game/data/local/LocalDeviceEntities.h"
#include "game/data/local/LocalRepositoryBase.h"

namespace Tarvik {

class LocalBattleRepository : public LocalRepositoryBase<LocalBattleEntity, LocalBattleRepository> {
public:
    // Stage 1 and party 1, the amulets kept; saves.
    static void Initialize();
    static void SaveStartBattleInfomation(std::int64_t stageId, std::int32_t teamNumber,
                                          bool enableAmuletAutoFamiliar,
                                          bool enableAmuletTreasureButton,
                                          bool enableAmuletExperience, bool enableAmuletSniper);
    static void SaveStageId(std::int32_t stageId);
    static void SaveTeamNumber(std::int32_t teamNumber);
};

class LocalUserNoticeRepository
    : public LocalRepositoryBase<LocalUserNoticeEntity, LocalUserNoticeRepository> {
public:
    // Updates the dates of a known notice (its read mark kept) or adds it unread; saves.
    static void SaveNotice(std::int64_t noticeId, const Vornex::DateTime& startDate,
                           const Vornex::DateTime& endDate);
    static bool HasNewBatch();
    static void SetRead(std::int64_t noticeId);
};

class LocalUserBeaconReceiveRepository
    : public LocalRepositoryBase<LocalUserBeaconReceiveEntity, LocalUserBeaconReceiveRepository> {
public:
    static EntityPtr FindByMasterBeaconId(std::int64_t masterBeaconId);
};

}  // namespace Tarvik
