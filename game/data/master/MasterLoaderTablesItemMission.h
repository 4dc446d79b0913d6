// The master tables of one loader group (constant, shop, item, login bonus and mission tables):
// their repositories and their list, so each user of the group includes only the group's
// repositories.
#pragma once

#include "game/data/master/MasterLoaderTable.h"

#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterGameExplanationRepository.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterItemShopGroupRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterLoginBonusRepository.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/data/master/MasterMissionRepository.h"

#define TARVIK_MASTER_ITEM_MISSION_TABLES(X) TARVIK_MASTER_TABLES_OF(ItemMission, X)
