/*
 * Runs one load test over a list of master tables, each filled from generated files. The macro
 * list declares the repositories, and the type list below picks those that are run, so a new table
 * has to be added to both: an entry in the macro alone compiles but is never tested. For each type
 * the fixture sets up the runtime and the folders, and the test then hands the repository to
 * LoadGeneratedRows.
 */
#include <gtest/gtest.h>

#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/game/data/master/table_ops/MasterTableOps.h"
#include "tests/support/TestRuntime.h"

// clang-format off
#define GENERATED_TABLES(X)          \
    X(AdminCharacter)                \
    X(Campaign)                      \
    X(ChallengeMission)              \
    X(Chapter)                       \
    X(CharacterBattleTalk)           \
    X(CharacterCategory)             \
    X(CharacterElement)              \
    X(CharacterEvolution)            \
    X(CharacterProfile)              \
    X(CharacterRankup)               \
    X(Character)                     \
    X(CharacterSkill)                \
    X(CharacterTalk)                 \
    X(CharacterVoice)                \
    X(Enemy)                         \
    X(EnemySkill)                    \
    X(ExperienceType)                \
    X(ForgeMaterial)                 \
    X(KnockBackType)                 \
    X(PlayerAbilityEffectiveness)    \
    X(PlayerAbility)                 \
    X(Skill)                         \
    X(Spell)                         \
    X(StageEnemy)                    \
    X(StageMap)                      \
    X(Stage)                         \
    X(StageReward)
// clang-format on
GENERATED_TABLES(MASTER_TEST_DECLARE_REPOSITORY)

using namespace Tarvik;

namespace {

// Every table loads the files the generator makes from its column list, as the fake content
// server will serve them.
template <class Repository>
class GeneratedTables : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so the runtime already exists when the
    // folders are prepared. Each test gets a new runtime and prepares the folders again.
    GeneratedTables() { master_test::PrepareFolders(); }
    tarvik_test::TestRuntime rt;
};

// The repositories stand declared only (their steps are compiled elsewhere), so each is named
// through a complete tag.
template <class Repository>
struct Table {
    using Type = Repository;
};
using Tables = ::testing::Types<
    Table<MasterAdminCharacterRepository>, Table<MasterCampaignRepository>,
    Table<MasterChallengeMissionRepository>, Table<MasterChapterRepository>,
    Table<MasterCharacterBattleTalkRepository>, Table<MasterCharacterCategoryRepository>,
    Table<MasterCharacterElementRepository>, Table<MasterCharacterEvolutionRepository>,
    Table<MasterCharacterProfileRepository>, Table<MasterCharacterRankupRepository>,
    Table<MasterCharacterRepository>, Table<MasterCharacterSkillRepository>,
    Table<MasterCharacterTalkRepository>, Table<MasterCharacterVoiceRepository>,
    Table<MasterEnemyRepository>, Table<MasterEnemySkillRepository>,
    Table<MasterExperienceTypeRepository>, Table<MasterForgeMaterialRepository>,
    Table<MasterKnockBackTypeRepository>, Table<MasterPlayerAbilityEffectivenessRepository>,
    Table<MasterPlayerAbilityRepository>, Table<MasterSkillRepository>,
    Table<MasterSpellRepository>, Table<MasterStageEnemyRepository>,
    Table<MasterStageMapRepository>, Table<MasterStageRepository>,
    Table<MasterStageRewardRepository>>;
// GoogleTest numbers the instances by their place in Tables, from 0: a failure in
// GeneratedTables/10 concerns MasterCharacterRepository. Inserting a type in the middle shifts the
// numbers after it.
TYPED_TEST_SUITE(GeneratedTables, Tables);

TYPED_TEST(GeneratedTables, LoadsEveryRowTheGeneratorWrote) {
    // TypeParam is the Table tag, not the repository, so Type unwraps it first. The test has no
    // checks of its own and relies on LoadGeneratedRows to report a failure.
    master_test::LoadGeneratedRows<typename TypeParam::Type>();
}

}  // namespace
