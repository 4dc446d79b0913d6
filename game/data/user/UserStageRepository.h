// The stage, challenge, scenario and battle progress tables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/data/user/UserRepositoryBase.h"
#include "game/data/user/UserStageEntity.h"
#include "game/shell/core/enums/QuestType.h"

namespace Tarvik {

class MasterChapterEntity;

class UserStageRepository : public UserRepositoryBase<UserStageEntity, UserStageRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_STAGE_COLUMNS)

    // The release rule: stage 0 is open from the start, any other once its row is cleared.
    static bool IsReleased(std::int64_t releaseStageId) {
        if (releaseStageId == 0) return true;
        auto row = FindByStageId(releaseStageId);
        return row && row->IsCleared();
    }
    // The chapter's released stages in master order: null when the chapter has no stages,
    // empty when none is released yet.
    static std::optional<std::vector<std::shared_ptr<MasterStageEntity>>> ReleasedStages(
        std::int32_t chapterId);
    // The quest's released chapters in master order; empty when none is, or the quest has none.
    static std::vector<std::shared_ptr<MasterChapterEntity>> FindAllReleasedChapter(
        QuestType questType);
};

class UserChallengeRepository
    : public UserRepositoryBase<UserChallengeEntity, UserChallengeRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_CHALLENGE_COLUMNS)
};

class UserScenarioRepository
    : public UserRepositoryBase<UserScenarioEntity, UserScenarioRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_SCENARIO_COLUMNS)
};

class UserBattleRecordRepository
    : public UserRepositoryBase<UserBattleRecordEntity, UserBattleRecordRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_BATTLE_RECORD_COLUMNS)
};

class UserBattleClearHistoryRepository
    : public UserRepositoryBase<UserBattleClearHistoryEntity, UserBattleClearHistoryRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_BATTLE_CLEAR_HISTORY_COLUMNS)
};

class UserBattleStartHistoryRepository
    : public UserRepositoryBase<UserBattleStartHistoryEntity, UserBattleStartHistoryRepository> {
public:
    TARVIK_COLUMN_FINDERS(TARVIK_USER_BATTLE_START_HISTORY_COLUMNS)
    // Both write the provisional row of id 0 in memory (appended when missing) with every
    // value set so far this run; nothing is saved.
    static void SetStageId(std::int32_t stageId);
    // Ids after the eleventh are ignored; a shorter list writes the slots it has.
    static void SetSlot(const std::vector<std::int32_t>& characterIdList);
    // The values the setters have put so far (kept with the table object for the run).
    static engine::JsonDict& Values();

private:
    engine::JsonDict values_;
};

}  // namespace Tarvik

TARVIK_USER_TABLE_EXTERN(UserStageEntity, UserStageRepository)
TARVIK_USER_TABLE_EXTERN(UserChallengeEntity, UserChallengeRepository)
TARVIK_USER_TABLE_EXTERN(UserScenarioEntity, UserScenarioRepository)
TARVIK_USER_TABLE_EXTERN(UserBattleRecordEntity, UserBattleRecordRepository)
TARVIK_USER_TABLE_EXTERN(UserBattleClearHistoryEntity, UserBattleClearHistoryRepository)
TARVIK_USER_TABLE_EXTERN(UserBattleStartHistoryEntity, UserBattleStartHistoryRepository)
