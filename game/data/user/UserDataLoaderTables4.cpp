// The user data loader's fourth run of tables, in load order (Mission record enemy to Purchase).
#include "game/data/user/UserDataLoader.h"

#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPartyArenaRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"

namespace Tarvik {

namespace {
using Tables = TableLoadList<UserMissionRecordEnemyRepository, UserMissionRecordQuestRepository,
                             UserMissionRecordStageRepository, UserPartyArenaRepository,
                             UserPartyNormalRepository, UserPlayerAbilityRepository,
                             UserPresentBoxRepository, UserPurchaseRepository>;
}  // namespace

void UserDataLoader::LoadRun4(std::vector<DamagedTable>& damaged) {
    Tables::Load(damaged);
}

void UserDataLoader::DeleteRun4() {
    Tables::DeleteAll();
}

}  // namespace Tarvik
