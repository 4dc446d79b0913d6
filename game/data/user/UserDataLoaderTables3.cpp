// The user data loader's third run of tables, in load order (Item to Mission record common).
#include "game/data/user/UserDataLoader.h"

#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"

namespace Tarvik {

namespace {
using Tables =
    TableLoadList<UserItemRepository, UserItemShopRepository, UserLoginBonusRepository,
                  UserMigrateRepository, UserMissionRepository,
                  UserMissionRecordCharacterRepository,
                  UserMissionRecordCharacterCategoryRepository, UserMissionRecordCommonRepository>;
}  // namespace

void UserDataLoader::LoadRun3(std::vector<DamagedTable>& damaged) {
    Tables::Load(damaged);
}

void UserDataLoader::DeleteRun3() {
    Tables::DeleteAll();
}

}  // namespace Tarvik
