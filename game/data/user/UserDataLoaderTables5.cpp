// The user data loader's fifth run of tables, in load order (Receive beacon reward to Storage).
#include "game/data/user/UserDataLoader.h"

#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

namespace {
using Tables = TableLoadList<UserReceiveBeaconRewardRepository, UserReceiveCompensationRepository,
                             UserSalesRepository, UserScenarioRepository, UserStageRepository,
                             UserStepupGachaRepository, UserStorageRepository>;
}  // namespace

void UserDataLoader::LoadRun5(std::vector<DamagedTable>& damaged) {
    Tables::Load(damaged);
}

void UserDataLoader::DeleteRun5() {
    Tables::DeleteAll();
}

}  // namespace Tarvik
