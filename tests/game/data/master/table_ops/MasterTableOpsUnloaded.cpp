// The master table test steps for the tables the loader leaves alone.
#include "game/data/master/MasterArenaRankingAchievementRepository.h"
#include "game/data/master/MasterAssetVersionRepository.h"
#include "game/data/master/MasterCafeStaffSalesScenarioRepository.h"
#include "game/data/master/MasterCharacterTalkRepository.h"
#include "game/data/master/MasterGachaSetupRepository.h"
#include "game/data/master/MasterNoticeRepository.h"
#include "game/data/master/MasterShopGroupRepository.h"
#include "game/data/master/MasterShopRepository.h"
#include "game/data/master/MasterTreasureRepository.h"
#include "game/data/master/MasterUserRankRewardRepository.h"
#include "tests/game/data/master/table_ops/MasterTableOpsImpl.h"

// Each name needs its repository header above, because the steps call the class's static members.
// A table must not stand in a loader group as well: instantiating the same function explicitly in
// two files breaks the one-definition rule.
#define MASTER_TEST_UNLOADED_TABLES(X) \
    X(ArenaRankingAchievement)         \
    X(AssetVersion)                    \
    X(CafeStaffSalesScenario)          \
    X(CharacterTalk)                   \
    X(GachaSetup)                      \
    X(Notice)                          \
    X(Shop)                            \
    X(ShopGroup)                       \
    X(Treasure)                        \
    X(UserRankReward)

// The instantiation macro goes in as X, so ten tables times five steps make fifty functions.
MASTER_TEST_UNLOADED_TABLES(MASTER_TEST_INSTANTIATE_OPS)
