// The smaller device rows: the battle being started, notice read marks, beacons received.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/EntityBase.h"
#include "framework/time/DateTimeField.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

// A forward declaration is enough here, because MasterBeacon only returns a shared pointer to it.
class MasterBeaconEntity;

// The last name of each COL is its getter, as StageId() for stageId. There is no KEY column
// because Id() is a constant.
#define TARVIK_LOCAL_BATTLE_COLUMNS(KEY, COL, DATE)                   \
    COL(std::int64_t, stageId, StageId)                               \
    COL(std::int32_t, teamNumber, TeamNumber)                         \
    COL(bool, enableAmuletAutoFamiliar, EnableAmuletAutoFamiliar)     \
    COL(bool, enableAmuletTreasureButton, EnableAmuletTreasureButton) \
    COL(bool, enableAmuletExperience, EnableAmuletExperience)         \
    COL(bool, enableAmuletSniper, EnableAmuletSniper)

// The table is used through its first row, which each save changes in place.
class LocalBattleEntity : public Vornex::EntityBase<LocalBattleEntity> {
    TARVIK_ROW_COLUMNS(LocalBattleEntity, TARVIK_LOCAL_BATTLE_COLUMNS)

public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }

    // Returns the row so that calls can be chained, as in SetStageId(1).SetTeamNumber(1). It
    // changes memory only; the repository saves afterwards.
    LocalBattleEntity& SetStageId(std::int64_t value) {
        stageId = value;
        return *this;
    }
    LocalBattleEntity& SetTeamNumber(std::int32_t value) {
        teamNumber = value;
        return *this;
    }
    // All four parameters are bool, so swapped arguments still compile. Keep the order used by
    // SaveStartBattleInfomation.
    void SetBattleItem(bool autoFamiliar, bool treasureButton, bool experience, bool sniper) {
        enableAmuletAutoFamiliar = autoFamiliar;
        enableAmuletTreasureButton = treasureButton;
        enableAmuletExperience = experience;
        enableAmuletSniper = sniper;
    }
};

// The two dates are rewritten from each start's notice list and never stored: the file keeps
// the id and the read mark.
#define TARVIK_LOCAL_USER_NOTICE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                             \
    COL(Vornex::DateTime, startDate, StartDate)          \
    COL(Vornex::DateTime, endDate, EndDate)              \
    COL(bool, isRead, IsRead)

// One row per notice id; HasNewBatch looks for a row that is both unread and in effect.
class LocalUserNoticeEntity : public Vornex::EntityBase<LocalUserNoticeEntity> {
    TARVIK_ROW_COLUMNS(LocalUserNoticeEntity, TARVIK_LOCAL_USER_NOTICE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }

    // Leaves isRead alone, so a notice listed again with new dates does not turn unread.
    void SetNotice(std::int64_t noticeId, const Vornex::DateTime& start,
                   const Vornex::DateTime& end) {
        id = noticeId;
        startDate = start;
        endDate = end;
    }
    bool NotRead() const { return !isRead; }
    // Goes one way: no method of this row sets the mark back to unread.
    void SetRead() { isRead = true; }
    // Today (the server clock's date, at midnight) lies within the notice's dates.
    bool InEffect() const;
    // Both ends count. With midnight dates of day 3 and day 5, 23:59 on day 5 passes and 00:00 on
    // day 6 does not.
    bool InEffectAt(const Vornex::DateTime& now) const;
};

// KEY takes a default value where COL takes a getter name, so id and enable are read through the
// handwritten Id() and Enable().
#define TARVIK_LOCAL_USER_BEACON_RECEIVE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    KEY(bool, enable, true)                                      \
    COL(std::int32_t, masterBeaconId, MasterBeaconId)

// Id() is the record's own key. To search by beacon use FindByMasterBeaconId, not FindById.
class LocalUserBeaconReceiveEntity : public Vornex::EntityBase<LocalUserBeaconReceiveEntity> {
    TARVIK_ROW_COLUMNS(LocalUserBeaconReceiveEntity, TARVIK_LOCAL_USER_BEACON_RECEIVE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    void SetId(std::int64_t value) { id = value; }
    void SetEnable(bool value) { enable = value; }
    // Held in 32 bits; FindByMasterBeaconId widens it before comparing it with its 64-bit
    // argument.
    void SetMasterBeaconId(std::int32_t value) { masterBeaconId = value; }
    // The master beacon of the record; null when its row is missing.
    std::shared_ptr<MasterBeaconEntity> MasterBeacon() const;
};

}  // namespace Tarvik
