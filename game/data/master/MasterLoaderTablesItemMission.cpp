// The master loader's entries of the constant, shop, item, login bonus and mission tables.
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

namespace Tarvik {

TARVIK_MASTER_LOADER_TABLE(GameConstant)
TARVIK_MASTER_LOADER_TABLE(GameExplanation)
TARVIK_MASTER_LOADER_TABLE(GemShop)
TARVIK_MASTER_LOADER_TABLE(HomeBanner)
TARVIK_MASTER_LOADER_TABLE(Item)
TARVIK_MASTER_LOADER_TABLE(ItemShop)
TARVIK_MASTER_LOADER_TABLE(ItemShopGroup)
TARVIK_MASTER_LOADER_TABLE(KnockBackType)
TARVIK_MASTER_LOADER_TABLE(LoginBonus)
TARVIK_MASTER_LOADER_TABLE(LoginBonusReward)
TARVIK_MASTER_LOADER_TABLE(Mission)

}  // namespace Tarvik
