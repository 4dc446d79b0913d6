// The master tables of one loader group (admin, arena, beacon, café and campaign tables): their
// repositories and their list, so each user of the group includes only the group's repositories.
#pragma once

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

#define TARVIK_MASTER_ARENA_CAFE_TABLES(X) TARVIK_MASTER_TABLES_OF(ArenaCafe, X)
