// The reply keys of stages, scenarios, battle records, presents and login bonuses.
#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserPresentBoxRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

void UserReplyKeyRegistry::AddProgressTables(Builder& b) {
    Add<UserStageRepository>(b, "userStage");
    Add<UserChallengeRepository>(b, "userChallenge");
    Add<UserScenarioRepository>(b, "userScenario");
    Add<UserBattleRecordRepository>(b, "userBattleRecord");
    Add<UserPresentBoxRepository>(b, "userPresentBox");
    Add<UserLoginBonusRepository>(b, "userLoginBonus");
}

}  // namespace Tarvik
