// Rows of the mission, mission-progress and achievement tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"

namespace Tarvik {

class MasterMissionEntity;

#define TARVIK_USER_MISSION_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                        \
    COL(std::int64_t, userId, UserId)               \
    COL(std::int64_t, missionId, MissionId)         \
    COL(bool, isClear, IsClear)                     \
    COL(bool, isReceived, IsReceived)               \
    COL(bool, isSelect, IsSelect)                   \
    DATE(clearTime, ClearTime)                      \
    DATE(executableDate, ExecutableDate)            \
    KEY(bool, enable, true)

class UserMissionEntity : public Vornex::EntityBase<UserMissionEntity> {
    TARVIK_ROW_COLUMNS(UserMissionEntity, TARVIK_USER_MISSION_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    // The mission's master row; null when it is missing.
    std::shared_ptr<MasterMissionEntity> MasterMission() const;
    std::string ProgreeToString() const { return ""; }
    std::int32_t MissionProgress() const { return 0; }
    // Cleared and its reward not yet taken.
    bool IsRewardWaiting() const { return isClear && !isReceived; }
};

#define TARVIK_USER_MISSION_RECORD_COMMON_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                      \
    COL(std::int64_t, userId, UserId)                             \
    COL(std::int64_t, missionId, MissionId)                       \
    COL(std::int32_t, stageClearNum, StageClearNum)               \
    COL(std::int32_t, arenaPlayNum, ArenaPlayNum)                 \
    COL(std::int32_t, arenaWinNum, ArenaWinNum)                   \
    COL(std::int32_t, unitAlbumNum, UnitAlbumNum)                 \
    COL(std::int32_t, familiarAlbumNum, FamiliarAlbumNum)         \
    COL(std::int32_t, enemyAlbumNum, EnemyAlbumNum)               \
    COL(std::int32_t, scenarioAlbumNum, ScenarioAlbumNum)         \
    KEY(bool, enable, true)

class UserMissionRecordCommonEntity : public Vornex::EntityBase<UserMissionRecordCommonEntity> {
    TARVIK_ROW_COLUMNS(UserMissionRecordCommonEntity, TARVIK_USER_MISSION_RECORD_COMMON_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_MISSION_RECORD_CHARACTER_CATEGORY_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                                  \
    COL(std::int64_t, userId, UserId)                                         \
    COL(std::int64_t, missionId, MissionId)                                   \
    COL(std::int32_t, characterCategoryId, CharacterCategoryId)               \
    COL(std::int32_t, sortieNum, SortieNum)                                   \
    KEY(bool, enable, true)

class UserMissionRecordCharacterCategoryEntity
    : public Vornex::EntityBase<UserMissionRecordCharacterCategoryEntity> {
    TARVIK_ROW_COLUMNS(UserMissionRecordCharacterCategoryEntity,
                       TARVIK_USER_MISSION_RECORD_CHARACTER_CATEGORY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_MISSION_RECORD_CHARACTER_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                         \
    COL(std::int64_t, userId, UserId)                                \
    COL(std::int64_t, missionId, MissionId)                          \
    COL(std::int64_t, characterId, CharacterId)                      \
    COL(std::int32_t, sortieNum, SortieNum)                          \
    KEY(bool, enable, true)

class UserMissionRecordCharacterEntity
    : public Vornex::EntityBase<UserMissionRecordCharacterEntity> {
    TARVIK_ROW_COLUMNS(UserMissionRecordCharacterEntity,
                       TARVIK_USER_MISSION_RECORD_CHARACTER_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_MISSION_RECORD_ENEMY_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    COL(std::int64_t, userId, UserId)                            \
    COL(std::int64_t, missionId, MissionId)                      \
    COL(std::int32_t, enemyId, EnemyId)                          \
    COL(std::int32_t, crushNum, CrushNum)                        \
    KEY(bool, enable, true)

class UserMissionRecordEnemyEntity : public Vornex::EntityBase<UserMissionRecordEnemyEntity> {
    TARVIK_ROW_COLUMNS(UserMissionRecordEnemyEntity, TARVIK_USER_MISSION_RECORD_ENEMY_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_MISSION_RECORD_QUEST_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    COL(std::int64_t, userId, UserId)                            \
    COL(std::int64_t, missionId, MissionId)                      \
    COL(std::int32_t, questId, QuestId)                          \
    COL(std::int32_t, clearNum, ClearNum)                        \
    KEY(bool, enable, true)

class UserMissionRecordQuestEntity : public Vornex::EntityBase<UserMissionRecordQuestEntity> {
    TARVIK_ROW_COLUMNS(UserMissionRecordQuestEntity, TARVIK_USER_MISSION_RECORD_QUEST_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_MISSION_RECORD_STAGE_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                     \
    COL(std::int64_t, userId, UserId)                            \
    COL(std::int64_t, missionId, MissionId)                      \
    COL(std::int32_t, stageId, StageId)                          \
    COL(std::int32_t, clearNum, ClearNum)                        \
    KEY(bool, enable, true)

class UserMissionRecordStageEntity : public Vornex::EntityBase<UserMissionRecordStageEntity> {
    TARVIK_ROW_COLUMNS(UserMissionRecordStageEntity, TARVIK_USER_MISSION_RECORD_STAGE_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

#define TARVIK_USER_ACHIEVEMENT_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int64_t, userId, UserId)                   \
    COL(std::int32_t, typeId, TypeId)                   \
    COL(std::int32_t, count, Count)                     \
    KEY(bool, enable, true)

class UserAchievementEntity : public Vornex::EntityBase<UserAchievementEntity> {
    TARVIK_ROW_COLUMNS(UserAchievementEntity, TARVIK_USER_ACHIEVEMENT_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
