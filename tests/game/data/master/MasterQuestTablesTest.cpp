#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/LayoutAsset.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/crypto/Encrypt.h"
#include "game/data/master/MasterCampaignRepository.h"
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
#include "game/data/user/UserStageRepository.h"
#include "game/sound/SoundNameEnum.h"
#include "tests/game/data/master/MasterTestSupport.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using namespace master_test;

namespace {

class MasterQuestTables : public ::testing::Test {
protected:
    MasterQuestTables() {
        PrepareFolders();
        MasterChapterRepository::DeleteAll();
        MasterStageRepository::DeleteAll();
        MasterChallengeMissionRepository::DeleteAll();
        MasterCampaignRepository::DeleteAll();
        MasterStageRewardRepository::DeleteAll();
        MasterCharacterRepository::DeleteAll();
        MasterItemRepository::DeleteAll();
        MasterSkillRepository::DeleteAll();
        MasterSpellRepository::DeleteAll();
        MasterPlayerAbilityRepository::DeleteAll();
        MasterPlayerAbilityEffectivenessRepository::DeleteAll();
        UserPlayerAbilityRepository::DeleteAll();
        UserStageRepository::DeleteAll();
    }
    ~MasterQuestTables() override { Vornex::ServerTime::Reset(); }

    tarvik_test::TestRuntime rt;
};

TEST_F(MasterQuestTables, TheGameDayRollsOverAtFiveOnTheServerClock) {
    // 2026-12-28 is a Monday.
    Fill<MasterChapterRepository>(R"([{"id":1,"playableDayofweekTypeId":1},
                                      {"id":2,"playableDayofweekTypeId":7},
                                      {"id":3,"playableDayofweekTypeId":9}])");
    struct Case {
        int day, hour, minute, second;
        bool monday, sunday;
    };
    const Case cases[] = {
        {28, 4, 59, 59, false, true},  // Monday before the roll-over is still Sunday
        {28, 5, 0, 0, true, false},   {28, 23, 59, 59, true, false},
        {29, 0, 0, 0, true, false},  // past midnight Monday goes on until 05:00
        {29, 4, 59, 59, true, false}, {29, 5, 0, 0, false, false},
        {27, 3, 0, 0, false, false},  // Sunday 03:00 counts as Saturday
        {27, 5, 0, 0, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        SetServerNow(2026, 12, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(MasterChapterRepository::FindById(1)->IsOpenByDayOfWeek(), c.monday);
        EXPECT_EQ(MasterChapterRepository::FindById(2)->IsOpenByDayOfWeek(), c.sunday);
        EXPECT_FALSE(MasterChapterRepository::FindById(3)->IsOpenByDayOfWeek());
    }
    // The device's time zone plays no part.
    Vornex::DateTime::SetLocalUtcOffset(-600);
    SetServerNow(2026, 12, 28, 6);
    EXPECT_TRUE(MasterChapterRepository::FindById(1)->IsOpenByDayOfWeek());
    Vornex::DateTime::SetLocalUtcOffset(std::nullopt);
}

TEST_F(MasterQuestTables, TheDayRuleReadsTheClockOnceAcrossMidnight) {
    Fill<MasterChapterRepository>(R"([{"id":1,"playableDayofweekTypeId":1}])");
    // Sunday 23:59:59.5 moving on past midnight: each reading is one moment, so the answer
    // is Sunday's (false) or Monday-before-five's (false), never a mix.
    SetServerNow(2026, 12, 27, 23, 59, 59);
    for (int i = 0; i < 90; ++i) {
        EXPECT_FALSE(MasterChapterRepository::FindById(1)->IsOpenByDayOfWeek());
        rt.Step(1.0f / 60.0f);
    }
    auto at = Vornex::DateTime(2026, 12, 28, 0, 0, 1);
    EXPECT_EQ(MasterChapterEntity::GameDayOfWeek(at), 7);
}

TEST_F(MasterQuestTables, ChapterWindowsIncludeBothBoundsAndCampaignsExcludeThem) {
    Fill<MasterChapterRepository>(R"([
        {"id":1,"startDate":"2026/05/01 12:00:00","endDate":"2026/05/02 12:00:00"}])");
    Fill<MasterCampaignRepository>(R"([
        {"id":1,"questTypeId":4,"typeId":1,"startDate":"2026/05/01 12:00:00","endDate":"2026/05/02 12:00:00"}])");
    auto chapter = MasterChapterRepository::FindById(1);
    auto campaign = MasterCampaignRepository::FindById(1);
    struct Case {
        int day, hour, minute;
        bool chapterOpen, campaignRuns;
    };
    const Case cases[] = {{1, 11, 59, false, false},
                          {1, 12, 0, true, false},
                          {1, 18, 0, true, true},
                          {2, 12, 0, true, false},
                          {2, 12, 1, false, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        SetServerNow(2026, 5, c.day, c.hour, c.minute);
        EXPECT_EQ(chapter->IsOpen(), c.chapterOpen);
        EXPECT_EQ(campaign->EnableCampign(), c.campaignRuns);
    }
}

TEST_F(MasterQuestTables, CampaignListsByQuestAndKind) {
    SetServerNow(2026, 5, 1, 18);
    Fill<MasterCampaignRepository>(R"([
        {"id":1,"questTypeId":4,"typeId":1,"startDate":"2026/05/01 00:00:00","endDate":"2026/05/03 00:00:00"},
        {"id":2,"questTypeId":1,"typeId":2,"startDate":"2026/06/01 00:00:00","endDate":"2026/06/03 00:00:00"}])");
    EXPECT_TRUE(MasterCampaignRepository::EnableDHarfStamina());
    EXPECT_FALSE(MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Story));
    EXPECT_TRUE(MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Event));
    EXPECT_FALSE(MasterCampaignRepository::EnableDoubleExp());
    EXPECT_FALSE(MasterCampaignRepository::EnableDoubleExpByQuestTypeId(QuestType::Story));
    SetServerNow(2026, 7, 1, 0);
    EXPECT_TRUE(MasterCampaignRepository::FindAllEnableCampaignList().empty());
    EXPECT_FALSE(MasterCampaignRepository::FindAllEnableCampaignByQuestTypeIdAndTypeId(
        QuestType::Event, CampaingType::HalfConsumeStamina));
}

TEST_F(MasterQuestTables, ReleaseRulesOfChaptersAndStages) {
    SetServerNow(2026, 5, 1, 12);
    const char* window = R"("startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00")";
    Fill<MasterChapterRepository>(
        std::string("[") +
        R"({"id":1,"questTypeId":4,"releaseStageId":0,"playableDayofweekTypeId":9,)" + window +
        "}," + R"({"id":2,"questTypeId":4,"releaseStageId":-1,"playableDayofweekTypeId":9,)" +
        window + "}," +
        R"({"id":3,"questTypeId":4,"releaseStageId":10,"playableDayofweekTypeId":9,)" + window +
        "}," + R"({"id":4,"questTypeId":4,"releaseStageId":0,"playableDayofweekTypeId":9},)" +
        R"({"id":5,"questTypeId":4,"releaseStageId":0,"playableDayofweekTypeId":1,)" + window +
        "}," + R"({"id":6,"questTypeId":1})" + "]");
    auto ids = [](const std::optional<MasterChapterRepository::RowList>& rows) {
        std::vector<std::int64_t> out;
        if (rows)
            for (auto& r : *rows) out.push_back(r->Id());
        return out;
    };
    // 2026-05-01 is a Friday: the Monday chapter stays out; chapter 4 has no window.
    EXPECT_EQ(ids(MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Event)),
              (std::vector<std::int64_t>{1, 2}));
    Fill<UserStageRepository>(R"([{"id":1,"stageId":10,"isCleared":true},
                                  {"id":2,"stageId":-1,"isCleared":false}])");
    EXPECT_EQ(ids(MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Event)),
              (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Special));
    auto closedStory = MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Story);
    ASSERT_TRUE(closedStory);
    EXPECT_TRUE(closedStory->empty());
    EXPECT_TRUE(MasterChapterRepository::ExistStory());
    EXPECT_FALSE(MasterChapterRepository::ExistSpecial());

    Fill<MasterStageRepository>(R"([{"id":21,"chapterId":7,"releaseStageId":0},
        {"id":22,"chapterId":7,"releaseStageId":-1},{"id":23,"chapterId":7,"releaseStageId":10},
        {"id":24,"chapterId":7,"releaseStageId":11}])");
    std::vector<std::int64_t> released;
    for (auto& s : MasterStageRepository::FindAllRelesedStageByChapterId(7))
        released.push_back(s->Id());
    EXPECT_EQ(released, (std::vector<std::int64_t>{21, 23}));  // -1 is not cleared
    Fill<UserStageRepository>(R"([{"id":2,"stageId":-1,"isCleared":true}])");
    EXPECT_EQ(MasterStageRepository::FindAllRelesedStageByChapterId(7).size(), 2u);
    EXPECT_TRUE(MasterStageRepository::FindAllRelesedStageByChapterId(99).empty());
}

TEST_F(MasterQuestTables, StageGatesNumbersAndChallengeCounts) {
    Fill<MasterStageRepository>(R"([{"id":30,"chapterId":7,"distance":1200},
        {"id":12,"chapterId":7,"distance":1000},{"id":20,"chapterId":7},{"id":5,"chapterId":8}])");
    auto stage = MasterStageRepository::FindById(30);
    EXPECT_FLOAT_EQ(stage->GateDistance(BattleGateType::PlayerBase).x, -6.0f);
    EXPECT_FLOAT_EQ(stage->GateDistance(BattleGateType::EnemyBase).x, 6.0f);
    EXPECT_FLOAT_EQ(stage->GateDistance(static_cast<BattleGateType>(5)).x, 6.0f);
    EXPECT_EQ(MasterStageRepository::FindById(12)->StageNumber(), 1);
    EXPECT_EQ(stage->StageNumber(), 3);

    Fill<MasterChallengeMissionRepository>(R"([
        {"id":1,"stageId":30},{"id":2,"stageId":30},{"id":3,"stageId":30},
        {"id":4,"stageId":12},{"id":5,"stageId":12},{"id":6,"stageId":5}])");
    EXPECT_EQ(MasterStageRepository::GetAllChallengeCountByChapterId(7), 5);
    EXPECT_EQ(MasterStageRepository::GetAllChallengeCountByChapterId(99), 0);
    std::vector<std::int64_t> ids;
    for (auto& m : MasterChallengeMissionRepository::FindAllByChpaterId(7)) ids.push_back(m->Id());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST_F(MasterQuestTables, TheChallengeListKeepsSixtyFourBitStageIds) {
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
    Fill<MasterStageRewardRepository>(R"([{"id":1,"relationId":1,"relationMasterId":3,"quantity":0},
        {"id":2,"relationId":2,"relationMasterId":30001,"quantity":3},
        {"id":3,"relationId":3,"relationMasterId":1},{"id":4,"relationId":2,"relationMasterId":9}])");
    EXPECT_EQ(MasterStageRewardRepository::FindById(1)->GetStageRewardName(), "chara");
    EXPECT_EQ(MasterStageRewardRepository::FindById(2)->GetStageRewardName(), "ticket");
    EXPECT_EQ(MasterStageRewardRepository::FindById(3)->GetStageRewardName(), "");
    EXPECT_EQ(MasterStageRewardRepository::FindById(4)->GetStageRewardName(), "");
    EXPECT_EQ(MasterStageRewardRepository::FindById(1)->QuantityToString(), "×0");
    EXPECT_EQ(MasterStageRewardRepository::FindById(3)->LoadMasterStageRewardIcon(
                  AssetBundleCategoryType::Quest),
              nullptr);
}

TEST_F(MasterQuestTables, ChapterMusicAndAssetNames) {
    Fill<MasterChapterRepository>(R"([{"id":1001,"bgm":"other"},{"id":1003},{"id":1004}])");
    EXPECT_EQ(MasterChapterRepository::FindById(1001)->BgmClipName(),
              SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmChapter001));
    EXPECT_EQ(MasterChapterRepository::FindById(1003)->BgmClipName(),
              SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmChapter003));
    EXPECT_EQ(MasterChapterRepository::FindById(1004)->BgmClipName(),
              SoundNameEnumExtensions::ClipName(SoundNameEnum::BgmChapter004));

    Fill<MasterStageRepository>(
        R"([{"id":1,"backgroundImageId":7},{"id":2,"backgroundImageId":112}])");
    EXPECT_EQ(MasterStageRepository::FindById(1)->BattleBackgroundAssetName(), "btl_bg_stage_07");
    EXPECT_EQ(MasterStageRepository::FindById(2)->BattleBackgroundAssetName(), "btl_bg_stage_112");

    Fill<MasterSpellRepository>(R"([{"id":3}])");
    auto spell = MasterSpellRepository::FindById(3);
    EXPECT_EQ(spell->BattleIconAssetName(), "ba_spell_3");
    EXPECT_EQ(spell->IconAssetName(), "un_icon_spell_3");
    EXPECT_EQ(spell->EffectIconAssetName(), "un_image_spell_3");
    EXPECT_EQ(spell->SplitBattleEffectAssetName(false), "ba_spell_eff_3_b");
    EXPECT_EQ(spell->SplitBattleEffectAssetName(true), "ba_spell_eff_3_a");

    Fill<MasterSkillRepository>(R"([{"id":1,"typeId":5,"elementIds":"1,9999","option1":10000},
        {"id":2,"typeId":0,"elementIds":"0,x","option1":150},{"id":3,"typeId":16,"option1":99}])");
    auto skill = MasterSkillRepository::FindById(1);
    EXPECT_EQ(skill->SkillIconAssetName(), "co_skill_icon_05");
    EXPECT_TRUE(skill->IsPassive());
    EXPECT_EQ(skill->ProbabilityToString(), "100.00%");
    EXPECT_EQ(MasterSkillRepository::FindById(2)->ProbabilityToString(), "1.00%");
    EXPECT_EQ(MasterSkillRepository::FindById(3)->ProbabilityToString(), "0.00%");
    EXPECT_FALSE(MasterSkillRepository::FindById(2)->IsPassive());
    EXPECT_FALSE(MasterSkillRepository::FindById(3)->IsPassive());
    EXPECT_EQ(skill->TargetElementIconNames(),
              (std::vector<std::string>{"co_element_icon_01", "co_element_icon_9999"}));
    EXPECT_EQ(MasterSkillRepository::FindById(2)->TargetElementIconNames(),
              (std::vector<std::string>{"co_element_icon_9998", "co_element_icon_9998"}));
    EXPECT_TRUE(MasterSkillRepository::FindById(3)->TargetElementIconNames().empty());
    EXPECT_TRUE(skill->TargetElementSpriteList().empty());  // no bundles downloaded
}

TEST_F(MasterQuestTables, TheBattleBackgroundIsKeptUntilDestroyedThenLoadedAgain) {
    Fill<MasterStageRepository>(R"([{"id":1,"backgroundImageId":7}])");
    auto stage = MasterStageRepository::FindById(1);
    EXPECT_FALSE(stage->LoadBattleBackgroundTemplate());  // no bundle yet: null, tried again

    auto bundleName = Vornex::Encrypt::MD5ToString("btl_bg_stage_07");
    engine::AssetBundleWriter writer(bundleName);
    writer.AddText("btl_bg_stage_07", ".layout.json", R"({"name":"Background"})");
    writer.Write(
        Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::AssetBundle(), bundleName));

    auto first = stage->LoadBattleBackgroundTemplate();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Root()->Name(), "Background");
    EXPECT_EQ(stage->LoadBattleBackgroundTemplate().Get(), first.Get());

    first->Release();  // destroyed, as when its bundle is unloaded with its objects
    EXPECT_FALSE(first);
    Vornex::AssetBundleRepository::UnloadCategory("");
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
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::BaseHealth),
              3000);
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::SpiritLimit),
              0);
    Fill<UserPlayerAbilityRepository>(R"([{"id":1,"masterPlayerAbilityId":5,"level":2},
                                          {"id":2,"masterPlayerAbilityId":4,"level":9}])");
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::BaseHealth),
              3500);
    EXPECT_EQ(
        MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::SpellChargeSpeed), 0);
    EXPECT_FALSE(MasterPlayerAbilityEffectivenessRepository::FindByPlayerAbilityIdAndLevel(5, 7));

    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 60);
    Fill<UserPlayerAbilityRepository>(R"([{"id":3,"masterPlayerAbilityId":10,"level":3}])");
    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 45);

    Fill<MasterPlayerAbilityRepository>(R"([{"id":5,"levelCap":2,"requiredItemId":30001}])");
    Fill<MasterItemRepository>(R"([{"id":30001,"name":"ticket"}])");
    Fill<UserPlayerAbilityRepository>(R"([{"id":1,"masterPlayerAbilityId":5,"level":2}])");
    auto ability = MasterPlayerAbilityRepository::FindById(5);
    auto user = UserPlayerAbilityRepository::FindById(1);
    EXPECT_EQ(ability->SpritePath(), "data/05_Cafe/Texture/player_ability_05");
    EXPECT_EQ(ability->RequiredReleasedMasterItem()->Name(), "ticket");
    EXPECT_EQ(ability->RequiredStrengthMasterItem(user.get())->Id(), 30001);
    EXPECT_EQ(ability->RequiredStrengthQuantityToString(user.get()), "×5");
    EXPECT_EQ(ability->RequiredStrengthQuantityToString(nullptr), "");
    EXPECT_TRUE(user->IsMaxLevel());
}

}  // namespace
