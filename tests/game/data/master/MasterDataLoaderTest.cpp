/*
 * Checks which master tables the loader fills from files, which ones it empties, and what survives
 * a missing or damaged file. The table lists are macros that take another macro, so one list
 * drives the clearing, file writing, filling and counting of its tables. A test puts rows in
 * memory, files on disk or both, runs Load or Delete, and tells from row counts and ids where the
 * rows now in a table came from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/rx/WorkerPool.h"
#include "framework/data/TableFile.h"
#include "game/data/local/LocalAssetVersionRepository.h"
#include "game/data/master/MasterDataLoader.h"
#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/game/data/master/table_ops/MasterTableOps.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using namespace master_test;

// Every master table: the ones the loader fills, and the ones it leaves alone.
#define LOADED_TABLES(X)          \
    X(AdminCharacter)             \
    X(CafeSalesResultFormat)      \
    X(CafeSalesResultWord)        \
    X(CafeStaff)                  \
    X(CafeStaffSalesPlace)        \
    X(CafeStaffSalesReward)       \
    X(Campaign)                   \
    X(ChallengeMission)           \
    X(Chapter)                    \
    X(Character)                  \
    X(CharacterCategory)          \
    X(CharacterElement)           \
    X(CharacterEvolution)         \
    X(CharacterProfile)           \
    X(CharacterRankup)            \
    X(CharacterSkill)             \
    X(CharacterVoice)             \
    X(Enemy)                      \
    X(EnemySkill)                 \
    X(EventGacha)                 \
    X(EventGachaReward)           \
    X(ExchangeTicket)             \
    X(ExperienceType)             \
    X(FirstTimeScenario)          \
    X(ForgeMaterial)              \
    X(Gacha)                      \
    X(GachaRarityGroup)           \
    X(GachaRewardGroup)           \
    X(GachaStepup)                \
    X(GameConstant)               \
    X(GemShop)                    \
    X(HomeBanner)                 \
    X(Item)                       \
    X(ItemShop)                   \
    X(ItemShopGroup)              \
    X(KnockBackType)              \
    X(LoginBonus)                 \
    X(LoginBonusReward)           \
    X(Mission)                    \
    X(PlayerAbility)              \
    X(PlayerAbilityEffectiveness) \
    X(Scenario)                   \
    X(Skill)                      \
    X(Spell)                      \
    X(Stage)                      \
    X(StageEnemy)                 \
    X(StageMap)                   \
    X(StageReward)                \
    X(Tips)                       \
    X(TutorialScenario)           \
    X(GameExplanation)
// Two kinds share this list: Delete empties the first five although Load does not fill them, and
// neither touches the other ten. A table that moves into the loader's order has to move to the
// list above.
#define UNLISTED_TABLES(X)     \
    X(ArenaRankingReward)      \
    X(ArenaShop)               \
    X(Beacon)                  \
    X(BeaconReward)            \
    X(CharacterBattleTalk)     \
    X(ArenaRankingAchievement) \
    X(AssetVersion)            \
    X(CafeStaffSalesScenario)  \
    X(CharacterTalk)           \
    X(GachaSetup)              \
    X(Notice)                  \
    X(Shop)                    \
    X(ShopGroup)               \
    X(Treasure)                \
    X(UserRankReward)
#define ALL_TABLES(X) LOADED_TABLES(X) UNLISTED_TABLES(X)

// Expands once per table, and does so outside the anonymous namespace below, where a declaration
// would name something local to this file.
ALL_TABLES(MASTER_TEST_DECLARE_REPOSITORY)

namespace {

// These helpers bring their own semicolons, because a list macro expands them one after another
// with nothing in between. That is also why their uses below end without one.
#define CLEAR_(Name) DeleteAll<Master##Name##Repository>();
// The rows are chosen to tell sources apart: two rows with ids 1 and 2 come from this file, a
// single row 9 from the replacement file, and a single row 5 was in memory before the load.
#define WRITE_ONE_(Name) \
    WriteTableFile<Master##Name##Repository>(R"({"data":[{"id":1},{"id":2}]})");
#define WRITE_OTHER_(Name) WriteTableFile<Master##Name##Repository>(R"({"data":[{"id":9}]})");
#define FILL_KEPT_(Name) FillRows<Master##Name##Repository>(R"([{"id":5}])");
// Needs a local variable called counts where it is expanded. The stringized table name travels
// with the number, so a failed expectation can say which table it was.
#define COUNT_(Name) counts.push_back({#Name, Count<Master##Name##Repository>()});

class MasterDataLoaderTest : public ::testing::Test {
protected:
    // The repositories are reached through static calls, so their rows do not go away with a
    // fixture object and have to be cleared for each test. The member rt is built before this body
    // runs, so the runtime already exists here.
    MasterDataLoaderTest() {
        PrepareFolders();
        ALL_TABLES(CLEAR_)
        LocalAssetVersionRepository::DeleteAll();
    }

    using Counts = std::vector<std::pair<std::string, int>>;
    static Counts LoadedCounts() {
        Counts counts;
        LOADED_TABLES(COUNT_)
        return counts;
    }
    static Counts UnlistedCounts() {
        Counts counts;
        UNLISTED_TABLES(COUNT_)
        return counts;
    }
    // Does not stop at the first mismatch: EXPECT_EQ carries on, so one run names every table
    // whose count is off.
    static void ExpectAll(const Counts& counts, int rows) {
        for (auto& [name, count] : counts) EXPECT_EQ(count, rows) << name;
    }

    tarvik_test::TestRuntime rt;
};

// The names are written out instead of being built from LOADED_TABLES, so the expected order
// stands on its own. A table added to the loader has to be added both here and in that list.
TEST_F(MasterDataLoaderTest, LoadsTheListedTablesInTheirOrderAndDeletesItsOwnSet) {
    const std::vector<std::string> load{"MasterAdminCharacterRepository",
                                        "MasterCafeSalesResultFormatRepository",
                                        "MasterCafeSalesResultWordRepository",
                                        "MasterCafeStaffRepository",
                                        "MasterCafeStaffSalesPlaceRepository",
                                        "MasterCafeStaffSalesRewardRepository",
                                        "MasterCampaignRepository",
                                        "MasterChallengeMissionRepository",
                                        "MasterChapterRepository",
                                        "MasterCharacterRepository",
                                        "MasterCharacterCategoryRepository",
                                        "MasterCharacterElementRepository",
                                        "MasterCharacterEvolutionRepository",
                                        "MasterCharacterProfileRepository",
                                        "MasterCharacterRankupRepository",
                                        "MasterCharacterSkillRepository",
                                        "MasterCharacterVoiceRepository",
                                        "MasterEnemyRepository",
                                        "MasterEnemySkillRepository",
                                        "MasterEventGachaRepository",
                                        "MasterEventGachaRewardRepository",
                                        "MasterExchangeTicketRepository",
                                        "MasterExperienceTypeRepository",
                                        "MasterFirstTimeScenarioRepository",
                                        "MasterForgeMaterialRepository",
                                        "MasterGachaRepository",
                                        "MasterGachaRarityGroupRepository",
                                        "MasterGachaRewardGroupRepository",
                                        "MasterGachaStepupRepository",
                                        "MasterGameConstantRepository",
                                        "MasterGemShopRepository",
                                        "MasterHomeBannerRepository",
                                        "MasterItemRepository",
                                        "MasterItemShopRepository",
                                        "MasterItemShopGroupRepository",
                                        "MasterKnockBackTypeRepository",
                                        "MasterLoginBonusRepository",
                                        "MasterLoginBonusRewardRepository",
                                        "MasterMissionRepository",
                                        "MasterPlayerAbilityRepository",
                                        "MasterPlayerAbilityEffectivenessRepository",
                                        "MasterScenarioRepository",
                                        "MasterSkillRepository",
                                        "MasterSpellRepository",
                                        "MasterStageRepository",
                                        "MasterStageEnemyRepository",
                                        "MasterStageMapRepository",
                                        "MasterStageRewardRepository",
                                        "MasterTipsRepository",
                                        "MasterTutorialScenarioRepository",
                                        "MasterGameExplanationRepository"};
    EXPECT_EQ(MasterDataLoader::LoadOrder(), load);
    // Delete empties the five tables Load leaves alone first, then the load order from its
    // second table on, with the battle talk between the characters and their categories.
    std::vector<std::string> remove{
        "MasterAdminCharacterRepository", "MasterArenaRankingRewardRepository",
        "MasterArenaShopRepository", "MasterBeaconRepository", "MasterBeaconRewardRepository"};
    // Starts at 1 because MasterAdminCharacterRepository, the first table of the load order,
    // already leads the removal list and would otherwise appear twice.
    for (std::size_t i = 1; i < load.size(); ++i) {
        remove.push_back(load[i]);
        if (load[i] == "MasterCharacterRepository")
            remove.push_back("MasterCharacterBattleTalkRepository");
    }
    // 5 names from the start, 50 from the load order without its first, and 1 for the battle talk
    // make 56. The check is an ASSERT, so a slip in building the list ends the test before the
    // orders are compared.
    ASSERT_EQ(remove.size(), 56u);
    EXPECT_EQ(MasterDataLoader::DeleteOrder(), remove);
}

// Files are written for the unlisted tables too. Their staying empty then shows that Load passes
// them over, and not merely that there was nothing to read.
TEST_F(MasterDataLoaderTest, FillsEveryListedTableAndLeavesTheOthersWithTheirFilesPresent) {
    ALL_TABLES(WRITE_ONE_)

    EXPECT_TRUE(MasterDataLoader::Load().empty());

    ExpectAll(LoadedCounts(), 2);
    ExpectAll(UnlistedCounts(), 0);
    EXPECT_EQ(MasterStageEnemyRepository::FindById(2)->Id(), 2);
}

// A missing file is not a failure: Load reports no name for it and leaves the table alone. The
// first pass starts from empty tables and cannot show the second point, so the next one starts
// with a row in each.
TEST_F(MasterDataLoaderTest, NoFilesAtAllKeepsEveryTableAsItWasAndReportsNothing) {
    EXPECT_TRUE(MasterDataLoader::Load().empty());
    ExpectAll(LoadedCounts(), 0);

    LOADED_TABLES(FILL_KEPT_)
    EXPECT_TRUE(MasterDataLoader::Load().empty());
    // The count of 1 is the kept row 5; a loader that emptied tables before looking for their
    // files would give 0.
    ExpectAll(LoadedCounts(), 1);
}

TEST_F(MasterDataLoaderTest, AReloadReplacesEveryTable) {
    ALL_TABLES(WRITE_ONE_)
    MasterDataLoader::Load();
    // Overwrites the files of the listed tables only, with one row whose id is not among those
    // already loaded.
    LOADED_TABLES(WRITE_OTHER_)

    EXPECT_TRUE(MasterDataLoader::Load().empty());

    // One row means the old contents were replaced; merging ids 1 and 2 with 9 would give three.
    ExpectAll(LoadedCounts(), 1);
    EXPECT_TRUE(MasterItemRepository::FindById(9));
    EXPECT_FALSE(MasterItemRepository::FindById(1));
}

// On the pool and on one thread, whose tables share one set of read buffers in turn.
TEST_F(MasterDataLoaderTest, ADamagedFileKeepsItsTableWhileTheOthersLoadAndIsMarkedForDownload) {
    // A null pool makes Load work on one thread. The cast is needed because both elements of the
    // braced list must have the same type for the loop to deduce one.
    for (auto* pool :
         {&engine::rx::WorkerPool::Shared(), static_cast<engine::rx::WorkerPool*>(nullptr)}) {
        SCOPED_TRACE(pool ? "on the pool" : "on one thread");
        // Files and rows are set up again in each round, since the round before leaves damaged
        // files and freshly loaded rows behind. Row 5 goes into the tables after the files are
        // written, so each table has both.
        LOADED_TABLES(WRITE_ONE_)
        LOADED_TABLES(FILL_KEPT_)
        // Mid-order: one that does not decipher, one that deciphers to no JSON, one whose row
        // holds a value its column cannot take.
        WriteRaw<MasterGachaRepository>({1, 2, 3});
        WriteFile<MasterItemRepository>("not json");
        WriteFile<MasterMissionRepository>(R"({"data":[{"id":"seven"}]})");
        // Gacha and Item are about to fail and should lose their version entry; Stage loads well
        // and is there to show that a good table keeps its own.
        LocalAssetVersionRepository::SetValue(MasterGachaRepository::FileName(), 1, 2);
        LocalAssetVersionRepository::SetValue(MasterItemRepository::FileName(), 1, 2);
        LocalAssetVersionRepository::SetValue(MasterStageRepository::FileName(), 1, 2);

        // The folder is passed only because the pool is the second argument and cannot be given
        // without it.
        auto failed = MasterDataLoader::Load(MasterItemRepository::DownloadFolder(), pool);

        // The names are expected in load order, on the pool as well, so the result must not depend
        // on which table finishes first.
        EXPECT_EQ(failed, (std::vector<std::string>{"MasterGachaRepository", "MasterItemRepository",
                                                    "MasterMissionRepository"}));
        // A damaged table still has its one kept row, and the others have the two from their
        // files, including those that come after the damaged ones in the load order.
        for (auto& [name, count] : LoadedCounts()) {
            bool damaged = name == "Gacha" || name == "Item" || name == "Mission";
            EXPECT_EQ(count, damaged ? 1 : 2) << name;
        }
        // Row 5 was there before the load, so the failed read neither emptied the table nor left
        // part of the file in it.
        EXPECT_TRUE(MasterGachaRepository::FindById(5));
        EXPECT_FALSE(
            LocalAssetVersionRepository::FindByAssetFileName(MasterGachaRepository::FileName()));
        EXPECT_FALSE(
            LocalAssetVersionRepository::FindByAssetFileName(MasterItemRepository::FileName()));
        EXPECT_TRUE(
            LocalAssetVersionRepository::FindByAssetFileName(MasterStageRepository::FileName()));

        // The record without them is what the device keeps.
        LocalAssetVersionRepository::DeleteAll();
        // The rows were just cleared from memory, so what is counted next has come back from
        // storage. One row, that of Stage, means that dropping the other two was saved and not
        // only done in memory.
        LocalAssetVersionRepository::LoadSync(true);
        EXPECT_EQ(LocalAssetVersionRepository::Count(), 1);
    }
}

// Every table starts with one row, so a count of 0 afterwards can only come from Delete.
TEST_F(MasterDataLoaderTest, DeleteEmptiesItsTablesOnlyAndLeavesTheFiles) {
    ALL_TABLES(FILL_KEPT_)
    WriteFile<MasterItemRepository>(R"({"data":[{"id":3}]})");

    MasterDataLoader::Delete();

    for (auto& [name, count] : LoadedCounts()) EXPECT_EQ(count, 0) << name;
    for (auto& [name, count] : UnlistedCounts()) {
        // The unlisted tables are sorted by asking DeleteOrder for the full repository name.
        // Beacon becomes MasterBeaconRepository, is found and must be empty; Notice is not found
        // and must keep its row.
        auto cleared = MasterDataLoader::DeleteOrder();
        bool isCleared = std::find(cleared.begin(), cleared.end(),
                                   "Master" + name + "Repository") != cleared.end();
        EXPECT_EQ(count, isCleared ? 0 : 1) << name;
    }
    // Row 3 was only ever in the file, never in the table, so finding it now shows that Delete
    // left the file in place and that a load after it works.
    MasterDataLoader::Load();
    EXPECT_TRUE(MasterItemRepository::FindById(3));
}

}  // namespace
