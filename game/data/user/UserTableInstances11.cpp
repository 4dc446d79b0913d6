// The compiled template code of user tables, group 11 of 11 (BattleRecord, BattleClearHistory,
// BattleStartHistory): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserStageRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserBattleRecordEntity, UserBattleRecordRepository)
TARVIK_USER_TABLE_INSTANCE(UserBattleClearHistoryEntity, UserBattleClearHistoryRepository)
TARVIK_USER_TABLE_INSTANCE(UserBattleStartHistoryEntity, UserBattleStartHistoryRepository)
