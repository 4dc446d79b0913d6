/*
 * Checks how a master character row, joined with user, stage and local rows, yields stats, lanes,
 * spawn points, names and figures. Apart from the stat formula, which is called directly, the
 * tests fill tables from JSON and read the results through the entities, so the ids in the rows
 * decide which joins succeed. The fixture's constructor empties the tables before each test;
 * within a test, the order of fills and deletions is part of the case.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/runtime/Scene.h"
#include "framework/crypto/Encrypt.h"
#include "framework/random/ExRandom.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterStageEnemyRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/data/master/MasterCharacterTablesFixture.h"
#include "tests/game/data/master/MasterTestSupport.h"

using namespace Tarvik;
using namespace master_test;

namespace {

// Each level above 1 adds (max - base) / (maxLevel - 1), and the result is rounded up: 2000 / 49 x
// 24 + 1000 = 1979.59 gives 1980. The last argument turns on the bonus of one percent per point,
// so 10 points make 2178.
TEST_F(MasterCharacterTables, ReinforcedStatsFollowTheFloatOrder) {
    struct Case {
        const char* what;
        int base, max, maxLevel, level, points;
        int onlyLevel, withBonus;
    };
    // With a cap of 1 or 0 the level has no effect: level 30 still gives the base column. A
    // falling column uses the same formula: -2000 / 10 x 5 + 3000 = 2000.
    const Case cases[] = {
        {"worked example", 1000, 3000, 50, 25, 10, 1980, 2178},
        {"no points: the bonus changes nothing", 1000, 3000, 50, 25, 0, 1980, 1980},
        {"level 1 is the base column times the bonus", 1000, 3000, 50, 1, 10, 1000, 1100},
        // step x 19 rounds to 4982.0005 in single precision: one above the max column.
        {"float edge above the max", 0, 4982, 20, 20, 0, 4983, 4983},
        {"the max level", 1000, 3000, 50, 50, 0, 3000, 3000},
        {"cap 1 has no step", 1000, 3000, 1, 30, 10, 1000, 1100},
        {"cap 0 has no step", 1000, 3000, 0, 30, 10, 1000, 1100},
        {"a max below the base", 3000, 1000, 11, 6, 0, 2000, 2000},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MasterCharacterEntity::ReinforcedStat(c.base, c.max, c.maxLevel, c.level,
                                                        c.points, false),
                  c.onlyLevel);
        EXPECT_EQ(MasterCharacterEntity::ReinforcedStat(c.base, c.max, c.maxLevel, c.level,
                                                        c.points, true),
                  c.withBonus);
    }
}

TEST_F(MasterCharacterTables, TheOwnedCopyGivesLevelAndBonusAndAStrangerTheLevelOneColumn) {
    // Hp follows the attack formula: 980 / 49 x 24 + 500 = 980, and 10 points raise that to 1078.
    Own(25, 10, 50, R"("attack":1000,"attackMax":3000,"hp":500,"hpMax":1480)");
    EXPECT_EQ(Character().GetReinforcedAttackOnlyLevel(), 1980);
    EXPECT_EQ(Character().GetReinforcedAttack(), 2178);
    EXPECT_EQ(Character().GetReinforcedHpOnlyLevel(), 980);
    EXPECT_EQ(Character().GetReinforcedHp(), 1078);

    // User row 5 keeps its level and points, but without the group row nothing links it to
    // character 100. Level and bonus both drop out, which is why attack is 1000 and not 1100.
    UserCharacterGroupRepository::DeleteAll();
    EXPECT_EQ(Character().GetReinforcedAttack(), 1000);
    EXPECT_EQ(Character().GetReinforcedHp(), 500);

    // A rarity outside the list has cap 0: the base column times the bonus.
    Fill<MasterCharacterRepository>(R"([{"id":100,"rarityId":7,"attack":1000,"attackMax":3000}])");
    // The link deleted above has to be put back, or the result would be 1000 without a bonus and
    // say nothing about the cap.
    Fill<UserCharacterGroupRepository>(R"([{"id":9,"userCharacterId":5,"characterId":100}])");
    EXPECT_EQ(Character().GetReinforcedAttack(), 1100);
}

// The back line is included and the front line excluded, so 1 and 4 give lanes 1 to 3. When the
// front line is not above the back line, the back line itself is returned, as for 2 and 2 or 4 and
// 2.
TEST_F(MasterCharacterTables, LanesStayWithinTheirBoundsOverSeededDraws) {
    Fill<MasterCharacterRepository>(R"([
        {"id":1,"sortieBackLine":1,"sortieFrontLine":4},
        {"id":2,"sortieBackLine":2,"sortieFrontLine":2},
        {"id":3,"sortieBackLine":4,"sortieFrontLine":2}])");
    Fill<MasterStageEnemyRepository>(R"([{"id":1,"sortieBackLine":1,"sortieFrontLine":3}])");
    // The fixed seed keeps the exact sets compared below from depending on chance between runs.
    auto random = Vornex::ExRandom::GetRandom(42);
    std::set<int> lanes, enemyLanes;
    for (int i = 0; i < 200; ++i) {
        lanes.insert(MasterCharacterRepository::FindById(1)->GetSortieLane(random.get()));
        enemyLanes.insert(MasterStageEnemyRepository::FindById(1)->GetSortieLane(random.get()));
        EXPECT_EQ(MasterCharacterRepository::FindById(2)->GetSortieLane(random.get()), 2);
        EXPECT_EQ(MasterCharacterRepository::FindById(3)->GetSortieLane(random.get()), 4);
    }
    EXPECT_EQ(lanes, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(enemyLanes, (std::set<int>{1, 2}));
    // Equal seeds give equal lanes.
    auto a = Vornex::ExRandom::GetRandom(7), b = Vornex::ExRandom::GetRandom(7);
    // Both generators are drawn from in step, one lane each per round; an extra draw from either
    // would shift its sequence.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(MasterCharacterRepository::FindById(1)->GetSortieLane(a.get()),
                  MasterCharacterRepository::FindById(1)->GetSortieLane(b.get()));
}

// x is half the stage distance divided by 100, negative for the player and positive for the enemy:
// 1200 gives -6 and 6. The heights fit 0.2 minus 0.02 per unit of the argument: 0 gives 0.2, 3
// gives 0.14 and 10 gives 0.
TEST_F(MasterCharacterTables, SpawnPointsComeFromTheRecordedStageOrTheFallback) {
    Fill<MasterCharacterRepository>(R"([{"id":1}])");
    Fill<MasterStageRepository>(R"([{"id":1,"distance":1000},{"id":99,"distance":2000},
                                    {"id":30,"distance":1200}])");
    // The reference is kept for the whole test, which works because nothing below refills or
    // empties the character table.
    auto& c = *MasterCharacterRepository::FindById(1);

    Fill<LocalBattleRepository>(R"([{"stageId":30}])");
    auto player = c.GetPlayerSortiePosition(3);
    EXPECT_FLOAT_EQ(player.x, -6.0f);
    EXPECT_FLOAT_EQ(player.y, 0.14f);
    EXPECT_FLOAT_EQ(player.z, 0.0f);
    EXPECT_FLOAT_EQ(c.GetEnemySortiePosition(10).x, 6.0f);
    EXPECT_FLOAT_EQ(c.GetEnemySortiePosition(10).y, 0.0f);
    EXPECT_FLOAT_EQ(c.GetEnemySortiePosition(0).y, 0.2f);

    // Stage id 0 counts as no recorded stage, so the distance comes from stage 1: 1000 gives -5.
    Fill<LocalBattleRepository>(R"([{"stageId":0}])");
    EXPECT_FLOAT_EQ(c.GetPlayerSortiePosition(3).x, -5.0f);  // stage 1
    // The scene builders add nothing, since the name of the loaded scene is enough to switch the
    // fallback from stage 1 to stage 99.
    rt->RegisterScene(MasterCharacterEntity::kArenaSceneName, [](engine::Scene&) {});
    rt->RegisterScene("Quest", [](engine::Scene&) {});
    rt->LoadScene(MasterCharacterEntity::kArenaSceneName);
    EXPECT_FLOAT_EQ(c.GetPlayerSortiePosition(3).x, -10.0f);  // stage 99 in the arena

    // The arena is left first, because there the fallback was stage 99 and x would not tell of
    // stage 1.
    rt->LoadScene("Quest");
    Fill<LocalBattleRepository>(R"([{"stageId":555}])");  // no such stage row
    EXPECT_FLOAT_EQ(c.GetPlayerSortiePosition(3).x, -5.0f);
    LocalBattleRepository::DeleteAll();  // no record at all
    EXPECT_FLOAT_EQ(c.GetPlayerSortiePosition(3).x, -5.0f);
    // Without a stage row the distance counts as 0, which puts x at 0, while the height still
    // follows from the argument.
    MasterStageRepository::DeleteAll();  // not even the fallback row
    EXPECT_FLOAT_EQ(c.GetPlayerSortiePosition(3).x, 0.0f);
    EXPECT_FLOAT_EQ(c.GetPlayerSortiePosition(3).y, 0.14f);
}

// Type 1 counts as a unit, and types 2 and 3 fall together as familiar or artifact, hence the
// sizes 1 and 3 further down. Only the unit gives its name as a weapon name; the familiar gives an
// empty one.
TEST_F(MasterCharacterTables, KindsNamesAndPictureNames) {
    Fill<MasterCharacterRepository>(R"([
        {"id":1,"name":"刀","typeId":1,"attackStyleId":1,"rarityId":3,"attackTargetCount":0},
        {"id":209301,"name":"familiar","typeId":3,"attackTargetCount":3},
        {"id":209102,"typeId":2},
        {"id":500301,"typeId":3,"rarityId":0,"attackStyleId":12}])");
    auto unit = MasterCharacterRepository::FindById(1);
    auto familiar = MasterCharacterRepository::FindById(209301);
    EXPECT_EQ(unit->GetWeaponName(), "刀");
    EXPECT_EQ(familiar->GetWeaponName(), "");
    EXPECT_TRUE(familiar->IsExpFamiliary());
    EXPECT_FALSE(MasterCharacterRepository::FindById(209102)->IsExpFamiliary());
    // A stored target count of 0 is read as 999, while 3 passes through unchanged.
    EXPECT_EQ(unit->GetAttackTargetCount(), 999);
    EXPECT_EQ(familiar->GetAttackTargetCount(), 3);

    // The figure, story and image names take the id as it is, the two chr_icon names pad it to six
    // digits, and the attack style icon pads its number to two: 1 becomes 01, 12 stays 12.
    EXPECT_EQ(unit->GetCharacterFileName(), "chr_unit_1");
    EXPECT_EQ(unit->BattleIconAssetName(), "chr_icon_b_000001");
    EXPECT_EQ(unit->DetailIconAssetName(), "chr_icon_a_000001");
    EXPECT_EQ(familiar->CharacterStoryAssetName(), "chr_story_209301");
    EXPECT_EQ(familiar->CharacterImageAssetName(), "chr_image_209301");
    EXPECT_EQ(unit->AttackStyleIconPath(), "data/03_Unit/Texture/un_icon_class_01");
    EXPECT_EQ(unit->RarityPath(), "data/03_Unit/Texture/un_gacha_SuperRare");
    auto idle = MasterCharacterRepository::FindById(500301);
    EXPECT_EQ(idle->RarityPath(), "data/03_Unit/Texture/un_gacha_None");
    EXPECT_EQ(idle->AttackStyleIconPath(), "data/03_Unit/Texture/un_icon_class_12");

    EXPECT_EQ(MasterCharacterRepository::FindAllUnit()->size(), 1u);
    EXPECT_EQ(MasterCharacterRepository::FindAllFamiliarAndArtifact()->size(), 3u);
    EXPECT_EQ(MasterCharacterRepository::FindAllCafeIdle()->front()->Id(), 500301);
    // On an empty table FindAllCafeIdle gives a result that tests false, so a caller has to check
    // it before calling front().
    MasterCharacterRepository::DeleteAll();
    EXPECT_FALSE(MasterCharacterRepository::FindAllCafeIdle());
}

TEST_F(MasterCharacterTables, ADownloadedFigureLoadsFromTheBundleNamedByItsDigest) {
    Fill<MasterCharacterRepository>(R"([{"id":12}])");
    auto& c = *MasterCharacterRepository::FindById(12);
    // A missing bundle gives null, and the miss is not remembered: the same call succeeds once the
    // file is written.
    EXPECT_EQ(c.LoadSkeletonTemplate(AssetBundleCategoryType::Battle), nullptr);

    // The digest of the asset name serves as bundle name and file name, while the entry inside
    // keeps the plain name, here chr_unit_ followed by id 12.
    engine::AssetBundleWriter writer(Vornex::Encrypt::MD5ToString("chr_unit_12"));
    writer.AddText("chr_unit_12", ".layout.json", R"({"name":"Root"})");
    writer.Write(Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::AssetBundle(),
                                           Vornex::Encrypt::MD5ToString("chr_unit_12")));
    auto figure = c.LoadSkeletonTemplate(AssetBundleCategoryType::Battle);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Root()->Name(), "Root");
}

// The lookup goes from the template to its skeleton component and on to that component's data, and
// a gap at each step gives null. The cases add one piece at a time in that order.
TEST_F(MasterCharacterTables, SkeletonDataComesFromTheFigureTemplatesSkeletonComponent) {
    Fill<MasterCharacterRepository>(R"([{"id":12},{"id":13}])");
    auto& withSkeleton = *MasterCharacterRepository::FindById(12);
    auto& plain = *MasterCharacterRepository::FindById(13);
    EXPECT_EQ(withSkeleton.LoadSkeletonDataAsset(AssetBundleCategoryType::Quest), nullptr)
        << "no template";

    auto writeFigure = [](const std::string& name, const std::string& layout) {
        engine::AssetBundleWriter writer(Vornex::Encrypt::MD5ToString(name));
        writer.AddText(name, ".layout.json", layout);
        writer.Write(Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::AssetBundle(),
                                               Vornex::Encrypt::MD5ToString(name)));
    };
    // The component sits on the child Body, so a search that stopped at Root would not find it.
    writeFigure("chr_unit_12", R"({"name":"Root","children":[{"name":"Body",
        "components":[{"type":"SkeletonAnimation"}]}]})");
    writeFigure("chr_unit_13", R"({"name":"Root"})");
    EXPECT_EQ(plain.LoadSkeletonDataAsset(AssetBundleCategoryType::Quest), nullptr)
        << "a template without a skeleton component";

    auto figure = withSkeleton.LoadSkeletonTemplate(AssetBundleCategoryType::Quest);
    ASSERT_NE(figure, nullptr);
    auto* skeleton = figure->Root()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(withSkeleton.LoadSkeletonDataAsset(AssetBundleCategoryType::Quest), nullptr)
        << "a skeleton component without data";
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "chr_unit_12";
    // The data is set on the loaded template itself. The next call can return this same pointer
    // only if it works on that template and not on a freshly built copy.
    skeleton->SetSkeletonDataAsset(data);
    EXPECT_EQ(withSkeleton.LoadSkeletonDataAsset(AssetBundleCategoryType::Quest), data);
}

}  // namespace
