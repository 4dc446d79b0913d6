// The mission, mission-progress and achievement tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/user/UserMissionEntity.h"
#include "game/data/user/UserRepositoryBase.h"
#include "game/shell/core/enums/MissionCategoryType.h"

namespace Tarvik {

// The mission table, with queries by category and by waiting reward on top of the column finders.
// The category is taken from the master mission and not from the user row, so category queries
// depend on the master table being filled: before that, they find nothing. Two styles of result
// live side by side here: category queries give an optional that is null when no row matches,
// while the reward query gives a plain list that may be empty.
class UserMissionRepository : public UserRepositoryBase<UserMissionEntity, UserMissionRepository> {
public:
    // The column list must be the one that belongs to the entity named in the base class, since
    // the finders are built from its columns.
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_COLUMNS)
    // The rows whose master mission is of the category, in table order; null when none. A row
    // without its master mission is in no category.
    static std::optional<RowList> FindAllByMasterCategory(MissionCategoryType category);
    // This and the four shortcuts below only fix the category argument, so they share the null
    // result for no match: test the optional before reading the list. A master mission has one
    // CategoryId(), so a row turns up in at most one of the five.
    static std::optional<RowList> FindAllNormalMission() {
        return FindAllByMasterCategory(MissionCategoryType::Normal);
    }
    static std::optional<RowList> FindAllMonthlyMission() {
        return FindAllByMasterCategory(MissionCategoryType::Monthly);
    }
    static std::optional<RowList> FindAllAchievementMission() {
        return FindAllByMasterCategory(MissionCategoryType::Achieve);
    }
    static std::optional<RowList> FindAllSymbolMission() {
        return FindAllByMasterCategory(MissionCategoryType::Symbol);
    }
    static std::optional<RowList> FindAllEventMission() {
        return FindAllByMasterCategory(MissionCategoryType::Event);
    }
    // Never null: the cleared rows whose reward waits, in table order.
    static RowList FindAllNotReceivedAndCleared();
    // The badge of missions whose reward can be taken.
    static bool HasNewBatch();
};

// This and the six repositories below add no queries of their own; they offer what the base and
// the column finders give. Each passes itself to the base as a template argument, which makes
// every table a separate base type even though the class bodies look alike.
class UserMissionRecordCommonRepository
    : public UserRepositoryBase<UserMissionRecordCommonEntity, UserMissionRecordCommonRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_RECORD_COMMON_COLUMNS)
};

// Easy to mix up with UserMissionRecordCharacterRepository below: the entity, the repository and
// the column list must all be the CharacterCategory ones.
class UserMissionRecordCharacterCategoryRepository
    : public UserRepositoryBase<UserMissionRecordCharacterCategoryEntity,
                                UserMissionRecordCharacterCategoryRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_RECORD_CHARACTER_CATEGORY_COLUMNS)
};

class UserMissionRecordCharacterRepository
    : public UserRepositoryBase<UserMissionRecordCharacterEntity,
                                UserMissionRecordCharacterRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_RECORD_CHARACTER_COLUMNS)
};

class UserMissionRecordEnemyRepository
    : public UserRepositoryBase<UserMissionRecordEnemyEntity, UserMissionRecordEnemyRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_RECORD_ENEMY_COLUMNS)
};

class UserMissionRecordQuestRepository
    : public UserRepositoryBase<UserMissionRecordQuestEntity, UserMissionRecordQuestRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_RECORD_QUEST_COLUMNS)
};

class UserMissionRecordStageRepository
    : public UserRepositoryBase<UserMissionRecordStageEntity, UserMissionRecordStageRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_MISSION_RECORD_STAGE_COLUMNS)
};

class UserAchievementRepository
    : public UserRepositoryBase<UserAchievementEntity, UserAchievementRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_ACHIEVEMENT_COLUMNS)
};

}  // namespace Tarvik

// Each of the eight repositories above has an entry here, with the entity first and the repository
// second, the same order as in its base class. A new table in this header needs its own entry.
TARVIK_USER_TABLE_EXTERN(UserMissionEntity, UserMissionRepository)
TARVIK_USER_TABLE_EXTERN(UserMissionRecordCommonEntity, UserMissionRecordCommonRepository)
TARVIK_USER_TABLE_EXTERN(UserMissionRecordCharacterCategoryEntity,
                         UserMissionRecordCharacterCategoryRepository)
TARVIK_USER_TABLE_EXTERN(UserMissionRecordCharacterEntity, UserMissionRecordCharacterRepository)
TARVIK_USER_TABLE_EXTERN(UserMissionRecordEnemyEntity, UserMissionRecordEnemyRepository)
TARVIK_USER_TABLE_EXTERN(UserMissionRecordQuestEntity, UserMissionRecordQuestRepository)
TARVIK_USER_TABLE_EXTERN(UserMissionRecordStageEntity, UserMissionRecordStageRepository)
TARVIK_USER_TABLE_EXTERN(UserAchievementEntity, UserAchievementRepository)
