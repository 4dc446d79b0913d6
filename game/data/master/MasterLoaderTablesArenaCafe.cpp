// The master loader's entries of the admin, arena, beacon, café and campaign tables.
#include "game/data/master/MasterLoaderTable.h"

#include "game/data/master/MasterAdminCharacterRepository.h"
#include "game/data/master/MasterArenaRankingRewardRepository.h"
#include "game/data/master/MasterArenaShopRepository.h"
#include "game/data/master/MasterBeaconRepository.h"
#include "game/data/master/MasterBeaconRewardRepository.h"
#include "game/data/master/MasterCafeSalesResultFormatRepository.h"
#include "game/data/master/MasterCafeSalesResultWordRepository.h"
#include "game/data/master/MasterCafeStaffRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterCampaignRepository.h"

namespace Tarvik {

TARVIK_MASTER_LOADER_TABLE(AdminCharacter)
TARVIK_MASTER_LOADER_TABLE(ArenaRankingReward)
TARVIK_MASTER_LOADER_TABLE(ArenaShop)
TARVIK_MASTER_LOADER_TABLE(Beacon)
TARVIK_MASTER_LOADER_TABLE(BeaconReward)
TARVIK_MASTER_LOADER_TABLE(CafeSalesResultFormat)
TARVIK_MASTER_LOADER_TABLE(CafeSalesResultWord)
TARVIK_MASTER_LOADER_TABLE(CafeStaff)
TARVIK_MASTER_LOADER_TABLE(CafeStaffSalesPlace)
TARVIK_MASTER_LOADER_TABLE(CafeStaffSalesReward)
TARVIK_MASTER_LOADER_TABLE(Campaign)

}  // namespace Tarvik
