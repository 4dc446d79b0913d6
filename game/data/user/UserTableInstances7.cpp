// The compiled template code of user tables, group 7 of 11 (Mission, MissionRecordCommon,
// MissionRecordCharacterCategory, MissionRecordCharacter): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserMissionRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserMissionEntity, UserMissionRepository)
TARVIK_USER_TABLE_INSTANCE(UserMissionRecordCommonEntity, UserMissionRecordCommonRepository)
TARVIK_USER_TABLE_INSTANCE(UserMissionRecordCharacterCategoryEntity,
                           UserMissionRecordCharacterCategoryRepository)
TARVIK_USER_TABLE_INSTANCE(UserMissionRecordCharacterEntity, UserMissionRecordCharacterRepository)
