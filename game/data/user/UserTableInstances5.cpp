// The compiled template code of user tables, group 5 of 11 (Gacha, StepupGacha, EventGacha,
// GachaHistory): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserGachaRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserGachaEntity, UserGachaRepository)
TARVIK_USER_TABLE_INSTANCE(UserStepupGachaEntity, UserStepupGachaRepository)
TARVIK_USER_TABLE_INSTANCE(UserEventGachaEntity, UserEventGachaRepository)
TARVIK_USER_TABLE_INSTANCE(UserGachaHistoryEntity, UserGachaHistoryRepository)
