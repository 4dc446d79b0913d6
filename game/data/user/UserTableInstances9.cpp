// The compiled template code of user tables, group 9 of 11 (PartyArena, ArenaHistory, PartyNormal,
// PresentBox): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserPartyArenaEntity, UserPartyArenaRepository)
TARVIK_USER_TABLE_INSTANCE(UserArenaHistoryEntity, UserArenaHistoryRepository)
TARVIK_USER_TABLE_INSTANCE(UserPartyNormalEntity, UserPartyNormalRepository)
TARVIK_USER_TABLE_INSTANCE(UserPresentBoxEntity, UserPresentBoxRepository)
