#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/data/master/MasterAdminCharacterRepository.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterBattleTalkRepository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterEvolutionRepository.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRankupRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterCharacterTalkRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/master/MasterEnemyRepository.h"
#include "game/data/master/MasterEnemySkillRepository.h"
#include "game/data/master/MasterExperienceTypeRepository.h"
#include "game/data/master/MasterForgeMaterialRepository.h"
#include "game/data/master/MasterKnockBackTypeRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageMapRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

namespace {

// Every table loads the files the generator makes from its column list, as the fake content
// server will serve them.
template <class Repository>
class GeneratedTables : public ::testing::Test {
protected:
    GeneratedTables() { master_test::PrepareFolders(); }
    tarvik_test::TestRuntime rt;
};

using Tables = ::testing::Types<
    MasterAdminCharacterRepository, MasterCampaignRepository, MasterChallengeMissionRepository,
    MasterChapterRepository, MasterCharacterBattleTalkRepository, MasterCharacterCategoryRepository,
    MasterCharacterElementRepository, MasterCharacterEvolutionRepository,
    MasterCharacterProfileRepository, MasterCharacterRankupRepository, MasterCharacterRepository,
    MasterCharacterSkillRepository, MasterCharacterTalkRepository, MasterCharacterVoiceRepository,
    MasterEnemyRepository, MasterEnemySkillRepository, MasterExperienceTypeRepository,
    MasterForgeMaterialRepository, MasterKnockBackTypeRepository,
    MasterPlayerAbilityEffectivenessRepository, MasterPlayerAbilityRepository,
    MasterSkillRepository, MasterSpellRepository, MasterStageEnemyRepository,
    MasterStageMapRepository, MasterStageRepository, MasterStageRewardRepository>;
TYPED_TEST_SUITE(GeneratedTables, Tables);

TYPED_TEST(GeneratedTables, LoadsEveryRowTheGeneratorWrote) {
    using Repository = TypeParam;
    std::string name = Repository::TableName();
    name = name.substr(6, name.size() - 6 - 10);  // Master…Repository
    auto script = std::filesystem::path(TARVIK_TEST_ASSETS).parent_path().parent_path() /
                  "scripts" / "gen-master-tables";
    auto command = "python3 " + script.string() + " generate --scale 0.02 --seed 5 --tables " +
                   name + " --out " + Repository::DownloadFolder() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Repository::DeleteAll();
    Repository::LoadSync();
    EXPECT_GT(Repository::Count(), 0);
    EXPECT_EQ(Repository::FindById(1)->Id(), 1);
}

}  // namespace
