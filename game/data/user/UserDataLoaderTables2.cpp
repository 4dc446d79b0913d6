// The user data loader's second run of tables, in load order (Character album to Gem shop).
#include "game/data/user/UserDataLoader.h"

#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

namespace {
using Tables =
    TableLoadList<UserCharacterAlbumRepository, UserCharacterVoiceRepository, UserDeviceRepository,
                  UserEventGachaRepository, UserEnemyAlbumRepository, UserGachaRepository,
                  UserGachaHistoryRepository, UserGemShopRepository>;
}  // namespace

void UserDataLoader::LoadRun2(std::vector<DamagedTable>& damaged) {
    Tables::Load(damaged);
}

void UserDataLoader::DeleteRun2() {
    Tables::DeleteAll();
}

}  // namespace Tarvik
