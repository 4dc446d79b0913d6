/*
 * Checks what single quest rows derive from their columns: mission texts, reward names, music and
 * asset names, skill percentages, ability values and the cached battle background. Most tests fill
 * the repositories with a few JSON rows, fetch a row by id and compare the derived text or object.
 * Rows refer to each other by id across tables, so a test has to fill the referenced table as well
 * before it asks for a name. The background test also writes a real bundle file to disk, because
 * that object is loaded from there.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/crypto/Encrypt.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterPlayerAbilityEffectivenessRepository.h"
#include "game/data/master/MasterPlayerAbilityRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/sound/SoundNameEnum.h"
#include "tests/game/data/master/MasterQuestTablesFixture.h"
#include "tests/game/data/master/MasterTestSupport.h"

using namespace Tarvik;
using namespace master_test;

namespace {

TEST_F(MasterQuestTables, TheChallengeListKeepsSixtyFourBitStageIds) {
    // 4294967302 is 2^32 + 6 and 4294967297 is 2^32 + 1. Cut to 32 bits, the stage id would become
    // 6 and match mission 1, so finding only mission 2 shows that the full width survives the join
    // from chapter to stage to mission.
    Fill<MasterStageRepository>(R"([{"id":4294967302,"chapterId":4294967297}])");
    Fill<MasterChallengeMissionRepository>(
        R"([{"id":1,"stageId":6},{"id":2,"stageId":4294967302}])");
    auto missions = MasterChallengeMissionRepository::FindAllByChpaterId(4294967297);
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions.front()->Id(), 2);
}

TEST_F(MasterQuestTables, ChallengeTextsAndRewardReferences) {
    Fill<MasterChallengeMissionRepository>(R"([
        {"id":1,"challengeMissionType":1},{"id":2,"challengeMissionType":2,"option":5000},
        {"id":3,"challengeMissionType":2,"option":90000},{"id":4,"challengeMissionType":2,"option":3600000},
        {"id":5,"challengeMissionType":2,"option":61999},{"id":6,"challengeMissionType":3,"option":50},
        {"id":7,"challengeMissionType":0}])");
    // The option of type 2 is a time in milliseconds, shown as minutes and seconds with the rest
    // dropped: 61999 is 61 whole seconds, hence 01:01. The minutes leave out full hours, so
    // 3600000 shows 00:00. For type 3 the option is a percentage, and type 0 has no text.
    const std::pair<int, const char*> cases[] = {{1, "初回クリア"},
                                                 {2, "00:05以内にクリア"},
                                                 {3, "01:30以内にクリア"},
                                                 {4, "00:00以内にクリア"},
                                                 {5, "01:01以内にクリア"},
                                                 {6, "門の体力を50%以上残してクリア"},
                                                 {7, ""}};
    for (auto& [id, text] : cases)
        EXPECT_EQ(MasterChallengeMissionRepository::FindById(id)->ToContentsString(), text) << id;

    Fill<MasterCharacterRepository>(R"([{"id":3,"name":"chara"}])");
    Fill<MasterItemRepository>(R"([{"id":30001,"name":"ticket"}])");
    // relationId picks the table and relationMasterId the row in it. Reward 1 points to character
    // 3 and reward 2 to item 30001; reward 4 points to item 9, which does not exist.
    Fill<MasterStageRewardRepository>(R"([{"id":1,"relationId":1,"relationMasterId":3,"quantity":0},
        {"id":2,"relationId":2,"relationMasterId":30001,"quantity":3},
        {"id":3,"relationId":3,"relationMasterId":1},{"id":4,"relationId":2,"relationMasterId":9}])");
    EXPECT_EQ(MasterStageRewardRepository::FindById(1)->GetStageRewardName(), "chara");
    EXPECT_EQ(MasterStageRewardRepository::FindById(2)->GetStageRewardName(), "ticket");
    // A reward of relation 3 has no name here, and neither has one whose item is missing; both
    // give an empty text instead of failing.
    EXPECT_EQ(MasterStageRewardRepository::FindById(3)->GetStageRewardName(), "");
    EXPECT_EQ(MasterStageRewardRepository::FindById(4)->GetStageRewardName(), "");
    // A zero quantity is printed, not hidden.
    EXPECT_EQ(MasterStageRewardRepository::FindById(1)->QuantityToString(), "×0");
    EXPECT_EQ(MasterStageRewardRepository::FindById(3)->LoadMasterStageRewardIcon(
                  AssetBundleCategoryType::Quest),
              nullptr);
}

TEST_F(MasterQuestTables, ChapterMusicAndAssetNames) {
    Fill<MasterChapterRepository>(R"([{"id":1001,"bgm":"other"},{"id":1003},{"id":1004}])");
    // The clip follows from the chapter id, 1001 giving BgmChapter001; the "other" in the bgm
    // column has no influence.
    EXPECT_EQ(MasterChapterRepository::FindById(1001)->BgmClipName(),
              SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmChapter001));
    EXPECT_EQ(MasterChapterRepository::FindById(1003)->BgmClipName(),
              SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmChapter003));
    EXPECT_EQ(MasterChapterRepository::FindById(1004)->BgmClipName(),
              SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmChapter004));

    Fill<MasterStageRepository>(
        R"([{"id":1,"backgroundImageId":7},{"id":2,"backgroundImageId":112}])");
    // The image number is padded to at least two digits: 7 becomes 07, while 112 stays as it is.
    EXPECT_EQ(MasterStageRepository::FindById(1)->BattleBackgroundAssetName(), "btl_bg_stage_07");
    EXPECT_EQ(MasterStageRepository::FindById(2)->BattleBackgroundAssetName(), "btl_bg_stage_112");

    Fill<MasterSpellRepository>(R"([{"id":3}])");
    auto spell = MasterSpellRepository::FindById(3);
    // Unlike the background number, a spell id goes into its names without padding.
    EXPECT_EQ(spell->BattleIconAssetName(), "ba_spell_3");
    EXPECT_EQ(spell->IconAssetName(), "un_icon_spell_3");
    EXPECT_EQ(spell->EffectIconAssetName(), "un_image_spell_3");
    // The flag selects only the suffix of the effect: false gives _b and true gives _a.
    EXPECT_EQ(spell->SplitBattleEffectAssetName(false), "ba_spell_eff_3_b");
    EXPECT_EQ(spell->SplitBattleEffectAssetName(true), "ba_spell_eff_3_a");

    // option1 is the probability in hundredths of a percent, but only whole percents are shown:
    // 10000 / 100 = 100, 150 / 100 = 1 and 99 / 100 = 0, each followed by ".00".
    Fill<MasterSkillRepository>(R"([{"id":1,"typeId":5,"elementIds":"1,9999","option1":10000},
        {"id":2,"typeId":0,"elementIds":"0,x","option1":150},{"id":3,"typeId":16,"option1":99}])");
    auto skill = MasterSkillRepository::FindById(1);
    EXPECT_EQ(skill->SkillIconAssetName(), "co_skill_icon_05");
    // Of the three types used here, 5 is passive, while 0 and 16 are not.
    EXPECT_TRUE(skill->IsPassive());
    EXPECT_EQ(skill->ProbabilityToString(), "100.00%");
    EXPECT_EQ(MasterSkillRepository::FindById(2)->ProbabilityToString(), "1.00%");
    EXPECT_EQ(MasterSkillRepository::FindById(3)->ProbabilityToString(), "0.00%");
    EXPECT_FALSE(MasterSkillRepository::FindById(2)->IsPassive());
    EXPECT_FALSE(MasterSkillRepository::FindById(3)->IsPassive());
    EXPECT_EQ(skill->TargetElementIconNames(),
              (std::vector<std::string>{"co_element_icon_01", "co_element_icon_9999"}));
    // Both the element 0 and the unreadable "x" turn into 9998, so a bad entry keeps its place in
    // the list and gets an icon name. A skill without elementIds has an empty list instead.
    EXPECT_EQ(MasterSkillRepository::FindById(2)->TargetElementIconNames(),
              (std::vector<std::string>{"co_element_icon_9998", "co_element_icon_9998"}));
    EXPECT_TRUE(MasterSkillRepository::FindById(3)->TargetElementIconNames().empty());
    EXPECT_TRUE(skill->TargetElementSpriteList().empty());  // no bundles downloaded
}

TEST_F(MasterQuestTables, TheBattleBackgroundIsKeptUntilDestroyedThenLoadedAgain) {
    Fill<MasterStageRepository>(R"([{"id":1,"backgroundImageId":7}])");
    auto stage = MasterStageRepository::FindById(1);
    // A failed load must not be remembered, or the load after the bundle is written below would
    // still give null.
    EXPECT_FALSE(stage->LoadBattleBackgroundTemplate());  // no bundle yet: null, tried again

    // The bundle's name, and so its file name, is the MD5 text of the asset name. The file has to
    // lie in the bundle folder under exactly that name for the stage to find it.
    auto bundleName = Vornex::Encrypt::MD5ToString("btl_bg_stage_07");
    engine::AssetBundleWriter writer(bundleName);
    writer.AddText("btl_bg_stage_07", ".layout.json", R"({"name":"Background"})");
    writer.Write(
        Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::AssetBundle(), bundleName));

    auto first = stage->LoadBattleBackgroundTemplate();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Root()->Name(), "Background");
    // The second call returns the same object, so the template is loaded once and then shared by
    // its callers.
    EXPECT_EQ(stage->LoadBattleBackgroundTemplate().Get(), first.Get());

    first->Release();  // destroyed, as when its bundle is unloaded with its objects
    // The handle held here turns false once its object is released. The stage's kept handle refers
    // to the same object, so it has to be tested before it is handed out again.
    EXPECT_FALSE(first);
    Vornex::AssetBundleRepository::UnloadCategory("");
    // The stage must notice that its kept template is gone and load a new one, rather than return
    // the dead handle.
    auto again = stage->LoadBattleBackgroundTemplate();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Root()->Name(), "Background");
}

TEST_F(MasterQuestTables, AbilityParametersAndRecoveryTime) {
    Fill<MasterPlayerAbilityEffectivenessRepository>(R"([
        {"id":1,"playerAbilityId":4,"level":1,"value":9000},
        {"id":2,"playerAbilityId":5,"level":1,"value":3000},
        {"id":3,"playerAbilityId":5,"level":2,"value":3500,"itemId":30001,"requiredItemQuantity":5},
        {"id":4,"playerAbilityId":10,"level":3,"value":45999}])");
    // Without a user row the ability counts as level 1, so BaseHealth (ability 5) gives 3000.
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::BaseHealth),
              3000);
    // An ability without an effectiveness row has the value 0.
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::SpiritLimit),
              0);
    Fill<UserPlayerAbilityRepository>(R"([{"id":1,"masterPlayerAbilityId":5,"level":2},
                                          {"id":2,"masterPlayerAbilityId":4,"level":9}])");
    // The user's level now selects the row: level 2 of ability 5 gives 3500.
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::BaseHealth),
              3500);
    // The user holds ability 4 at level 9, for which there is no effectiveness row; the level 1
    // value of 9000 must not stand in for it.
    EXPECT_EQ(
        MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::SpellChargeSpeed), 0);
    EXPECT_FALSE(MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(5, 7));

    // No user row for ability 10 exists yet, so the default of 60 seconds applies.
    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 60);
    Fill<UserPlayerAbilityRepository>(R"([{"id":3,"masterPlayerAbilityId":10,"level":3}])");
    // The value is in milliseconds and is cut to whole seconds: 45999 gives 45, not 46.
    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 45);

    Fill<MasterPlayerAbilityRepository>(R"([{"id":5,"levelCap":2,"requiredItemId":30001}])");
    Fill<MasterItemRepository>(R"([{"id":30001,"name":"ticket"}])");
    Fill<UserPlayerAbilityRepository>(R"([{"id":1,"masterPlayerAbilityId":5,"level":2}])");
    auto ability = MasterPlayerAbilityRepository::FindById(5);
    auto user = UserPlayerAbilityRepository::FindById(1);
    EXPECT_EQ(ability->SpritePath(), "data/05_Cafe/Texture/player_ability_05");
    EXPECT_EQ(ability->RequiredReleasedMasterItem()->Name(), "ticket");
    // The strengthening cost comes from the effectiveness row of the user's current level: level 2
    // names item 30001 and a quantity of 5.
    EXPECT_EQ(ability->RequiredStrengthMasterItem(user.get())->Id(), 30001);
    EXPECT_EQ(ability->RequiredStrengthQuantityToString(user.get()), "×5");
    // Without a user row there is no level to look up, so the text is empty.
    EXPECT_EQ(ability->RequiredStrengthQuantityToString(nullptr), "");
    // Level 2 equals the levelCap of 2, so reaching the cap already counts as the maximum.
    EXPECT_TRUE(user->IsMaxLevel());
}

}  // namespace
