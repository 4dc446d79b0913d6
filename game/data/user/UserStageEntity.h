// Rows of the stage, challenge, scenario and battle progress tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

// Declarations are enough here because the rows only return shared_ptr to these types. Code that
// uses the returned object needs the full class.
class MasterScenarioEntity;
class MasterStageEntity;

// The column list is a macro that takes other macros: whoever receives it supplies KEY, COL and
// DATE, and each entry expands through one of them. DATE stays a parameter even though this list
// has no such column, so that all lists are called alike. Put no line comment inside a list, since
// the trailing backslash would pull the next columns into it.
#define TARVIK_USER_STAGE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                      \
    COL(std::int64_t, userId, UserId)             \
    COL(std::int64_t, stageId, StageId)           \
    COL(bool, isCleared, IsCleared)               \
    KEY(bool, enable, true)

// Replies are upserted by id, not by stageId. A row with a known id replaces that row's values,
// while a new id adds a row even if its stageId is already present.
class UserStageEntity : public Vornex::EntityBase<UserStageEntity> {
    TARVIK_ROW_COLUMNS(UserStageEntity, TARVIK_USER_STAGE_COLUMNS)

public:
    // The third argument of KEY is a value, not an accessor name as in COL, so Id and Enable are
    // written by hand in each row class.
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    // The master stage of the row; null when its row is missing.
    std::shared_ptr<MasterStageEntity> MasterStage() const;
};

// The three challenge flags are separate columns. ChallengeClearCount and IsClearedChallenge name
// them one by one, so a further flag has to be added in both as well as here.
#define TARVIK_USER_CHALLENGE_COLUMNS(KEY, COL, DATE)   \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int64_t, userId, UserId)                   \
    COL(std::int64_t, stageId, StageId)                 \
    COL(bool, isClearedChallenge1, IsClearedChallenge1) \
    COL(bool, isClearedChallenge2, IsClearedChallenge2) \
    COL(bool, isClearedChallenge3, IsClearedChallenge3) \
    KEY(bool, enable, true)

class UserChallengeEntity : public Vornex::EntityBase<UserChallengeEntity> {
    TARVIK_ROW_COLUMNS(UserChallengeEntity, TARVIK_USER_CHALLENGE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    std::int32_t ChallengeClearCount() const {
        // Each flag counts as 0 or 1, so the result runs from 0 to 3: true, false, true gives 2.
        // The braces refuse a narrowing conversion, so changing a flag to a wider integer column
        // would fail to compile.
        return int{isClearedChallenge1} + int{isClearedChallenge2} + int{isClearedChallenge3};
    }
    // 0-based over the stage's three challenges; any other index is false.
    bool IsClearedChallenge(std::int32_t index) const {
        // The index is one less than the number in the column name: index 0 reads
        // isClearedChallenge1 and index 2 reads isClearedChallenge3. Index 3 and negative values
        // reach the default.
        switch (index) {
            case 0:
                return isClearedChallenge1;
            case 1:
                return isClearedChallenge2;
            case 2:
                return isClearedChallenge3;
            default:
                return false;
        }
    }
};

#define TARVIK_USER_SCENARIO_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                         \
    COL(std::int64_t, userId, UserId)                \
    COL(std::int64_t, scenarioId, ScenarioId)        \
    COL(bool, isRead, IsRead)                        \
    KEY(bool, enable, true)

// The read mark is the isRead column, not the mere presence of a row, so a row can exist for a
// scenario that is still unread.
class UserScenarioEntity : public Vornex::EntityBase<UserScenarioEntity> {
    TARVIK_ROW_COLUMNS(UserScenarioEntity, TARVIK_USER_SCENARIO_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    // The master scenario of the read mark; null when its row is missing.
    std::shared_ptr<MasterScenarioEntity> MasterScenario() const;
};

// The four counts are independent columns. Nothing in the row class checks them against each
// other, for instance that clearCount stays within startCount.
#define TARVIK_USER_BATTLE_RECORD_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                              \
    COL(std::int64_t, userId, UserId)                     \
    COL(std::int64_t, stageId, StageId)                   \
    COL(std::int64_t, startCount, StartCount)             \
    COL(std::int64_t, clearCount, ClearCount)             \
    COL(std::int64_t, retireCount, RetireCount)           \
    COL(std::int64_t, continueCount, ContinueCount)       \
    KEY(bool, enable, true)

class UserBattleRecordEntity : public Vornex::EntityBase<UserBattleRecordEntity> {
    TARVIK_ROW_COLUMNS(UserBattleRecordEntity, TARVIK_USER_BATTLE_RECORD_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_BATTLE_CLEAR_HISTORY_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    COL(std::int64_t, userId, UserId)                            \
    COL(std::int64_t, stageId, StageId)                          \
    KEY(bool, enable, true)

// The row carries no count or time, just the user and the stage, so rows of one stage differ only
// by id and enable.
class UserBattleClearHistoryEntity : public Vornex::EntityBase<UserBattleClearHistoryEntity> {
    TARVIK_ROW_COLUMNS(UserBattleClearHistoryEntity, TARVIK_USER_BATTLE_CLEAR_HISTORY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

// The slots are numbered from 1 to 11, and each is a column of its own. The row class offers no
// access by index, so code that walks the slots has to name each one.
#define TARVIK_USER_BATTLE_START_HISTORY_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    COL(std::int64_t, userId, UserId)                            \
    COL(std::int64_t, stageId, StageId)                          \
    COL(std::int64_t, slot1, Slot1)                              \
    COL(std::int64_t, slot2, Slot2)                              \
    COL(std::int64_t, slot3, Slot3)                              \
    COL(std::int64_t, slot4, Slot4)                              \
    COL(std::int64_t, slot5, Slot5)                              \
    COL(std::int64_t, slot6, Slot6)                              \
    COL(std::int64_t, slot7, Slot7)                              \
    COL(std::int64_t, slot8, Slot8)                              \
    COL(std::int64_t, slot9, Slot9)                              \
    COL(std::int64_t, slot10, Slot10)                            \
    COL(std::int64_t, slot11, Slot11)                            \
    KEY(bool, enable, true)

class UserBattleStartHistoryEntity : public Vornex::EntityBase<UserBattleStartHistoryEntity> {
    TARVIK_ROW_COLUMNS(UserBattleStartHistoryEntity, TARVIK_USER_BATTLE_START_HISTORY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
