// The reply keys of items, shops, purchases, the device and its receipts.
#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserDeviceRepository.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

void UserReplyKeyRegistry::AddShopTables(Builder& b) {
    Add<UserItemRepository>(b, "userItem");
    Add<UserItemShopRepository>(b, "userItemShop");
    Add<UserGemShopRepository>(b, "userGemShop");
    Add<UserPurchaseRepository>(b, "userPurchase");
    Add<UserDeviceRepository>(b, "userDevice");
    Add<UserMigrateRepository>(b, "userMigrate");
    Add<UserReceiveBeaconRewardRepository>(b, "userReceiveBeaconReward");
    Add<UserReceiveCompensationRepository>(b, "userReceiveCompensation");
}

}  // namespace Tarvik
