// The user data loader's first run of tables, in load order (Arena history to Character group).
#include "game/data/user/UserDataLoader.h"

#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

namespace {
using Tables = TableLoadList<UserArenaHistoryRepository, UserBattleClearHistoryRepository,
                             UserBasicInfoRepository, UserBattleRecordRepository,
                             UserBattleStartHistoryRepository, UserChallengeRepository,
                             UserCharacterRepository, UserCharacterGroupRepository>;
}  // namespace

void UserDataLoader::LoadRun1(std::vector<DamagedTable>& damaged) {
    Tables::Load(damaged);
}

void UserDataLoader::DeleteRun1() {
    Tables::DeleteAll();
}

}  // namespace Tarvik
