// The compiled template code of user tables, group 8 of 11 (MissionRecordEnemy, MissionRecordQuest,
// MissionRecordStage, Achievement): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserMissionRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserMissionRecordEnemyEntity, UserMissionRecordEnemyRepository)
TARVIK_USER_TABLE_INSTANCE(UserMissionRecordQuestEntity, UserMissionRecordQuestRepository)
TARVIK_USER_TABLE_INSTANCE(UserMissionRecordStageEntity, UserMissionRecordStageRepository)
TARVIK_USER_TABLE_INSTANCE(UserAchievementEntity, UserAchievementRepository)
