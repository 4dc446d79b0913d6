// Rows of the gacha draw, step-up, event gacha and draw history tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

class MasterGachaStepupEntity;

#define TARVIK_USER_GACHA_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                      \
    COL(std::int64_t, userId, UserId)             \
    COL(std::int64_t, gachaId, GachaId)           \
    COL(bool, isDraw, IsDraw)                     \
    KEY(bool, enable, true)

class UserGachaEntity : public Vornex::EntityBase<UserGachaEntity> {
    TARVIK_ROW_COLUMNS(UserGachaEntity, TARVIK_USER_GACHA_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_STEPUP_GACHA_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                             \
    COL(std::int64_t, userId, UserId)                    \
    COL(std::int64_t, gachaId, GachaId)                  \
    COL(std::int32_t, count, Count)                      \
    KEY(bool, enable, true)

class UserStepupGachaEntity : public Vornex::EntityBase<UserStepupGachaEntity> {
    TARVIK_ROW_COLUMNS(UserStepupGachaEntity, TARVIK_USER_STEPUP_GACHA_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int32_t NextStep() const { return count + 1; }
    // The gacha's first step row in table order, whatever step the record is on; or null.
    std::shared_ptr<MasterGachaStepupEntity> MasterGachaStepup() const;
    // The step row after the record's step; null after the last step.
    std::shared_ptr<MasterGachaStepupEntity> NextMasterGachaStepup() const;
};

#define TARVIK_USER_EVENT_GACHA_COLUMNS(KEY, COL, DATE)   \
    KEY(std::int64_t, id, 0)                              \
    COL(std::int64_t, userId, UserId)                     \
    COL(std::int64_t, eventGachaId, EventGachaId)         \
    COL(std::int32_t, eventGachaNumber, EventGachaNumber) \
    KEY(bool, enable, true)

class UserEventGachaEntity : public Vornex::EntityBase<UserEventGachaEntity> {
    TARVIK_ROW_COLUMNS(UserEventGachaEntity, TARVIK_USER_EVENT_GACHA_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_GACHA_HISTORY_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                              \
    COL(std::int64_t, userId, UserId)                     \
    COL(std::int64_t, gachaId, GachaId)                   \
    COL(std::int64_t, gachaRewardId, GachaRewardId)       \
    KEY(bool, enable, true)

class UserGachaHistoryEntity : public Vornex::EntityBase<UserGachaHistoryEntity> {
    TARVIK_ROW_COLUMNS(UserGachaHistoryEntity, TARVIK_USER_GACHA_HISTORY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
