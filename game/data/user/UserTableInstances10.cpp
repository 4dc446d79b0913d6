// The compiled template code of user tables, group 10 of 11 (LoginBonus, Stage, Challenge,
// Scenario): see TARVIK_USER_TABLE_EXTERN.
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"

TARVIK_USER_TABLE_INSTANCE(UserLoginBonusEntity, UserLoginBonusRepository)
TARVIK_USER_TABLE_INSTANCE(UserStageEntity, UserStageRepository)
TARVIK_USER_TABLE_INSTANCE(UserChallengeEntity, UserChallengeRepository)
TARVIK_USER_TABLE_INSTANCE(UserScenarioEntity, UserScenarioRepository)
