/*
 * Checks the rules that decide which chapters, stages and campaigns are available, and the counts
 * and numbers derived from a chapter's stages. The time rules read the server clock, so those
 * tests set it with SetServerNow before each question and ask the same rows again at different
 * moments. The release rules join the master tables with the user's cleared stages. Table rows and
 * clock are shared state, which the fixture clears before and resets after every test.
 */
#include <gtest/gtest.h>

#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/data/master/MasterQuestTablesFixture.h"
#include "tests/game/data/master/MasterTestSupport.h"

using namespace Tarvik;
using namespace master_test;

namespace {

TEST_F(MasterQuestTables, TheGameDayRollsOverAtFiveOnTheServerClock) {
    // 2026-12-28 is a Monday.
    Fill<MasterChapterRepository>(R"([{"id":1,"playableDayofweekTypeId":1},
                                      {"id":2,"playableDayofweekTypeId":7},
                                      {"id":3,"playableDayofweekTypeId":9}])");
    // Type 1 is open on Monday and type 7 on Sunday. Type 9 matches no weekday, so chapter 3 is
    // expected to stay closed throughout.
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
    // This is one hour past the roll-over: if the local offset leaked into the rule, the moment
    // could fall before 05:00 and count as Sunday.
    SetServerNow(2026, 12, 28, 6);
    EXPECT_TRUE(MasterChapterRepository::FindById(1)->IsOpenByDayOfWeek());
    // The fixture's destructor resets only the server time, so the offset is put back here.
    Vornex::DateTime::SetLocalUtcOffset(std::nullopt);
}

TEST_F(MasterQuestTables, TheDayRuleReadsTheClockOnceAcrossMidnight) {
    Fill<MasterChapterRepository>(R"([{"id":1,"playableDayofweekTypeId":1}])");
    // Sunday 23:59:59.5 moving on past midnight: each reading is one moment, so the answer
    // is Sunday's (false) or Monday-before-five's (false), never a mix.
    SetServerNow(2026, 12, 27, 23, 59, 59);
    // 90 steps of 1/60 s move the clock by 1.5 s, so it passes midnight after about 60 of them and
    // both sides are asked.
    for (int i = 0; i < 90; ++i) {
        EXPECT_FALSE(MasterChapterRepository::FindById(1)->IsOpenByDayOfWeek());
        rt.Step(1.0f / 60.0f);
    }
    auto at = Vornex::DateTime(2026, 12, 28, 0, 0, 1);
    // One second after midnight on Monday still belongs to game day 7, Sunday, as the day begins
    // at 05:00.
    EXPECT_EQ(MasterChapterEntity::GameDayOfWeek(at), 7);
}

TEST_F(MasterQuestTables, ChapterWindowsIncludeBothBoundsAndCampaignsExcludeThem) {
    Fill<MasterChapterRepository>(R"([
        {"id":1,"startDate":"2026/05/01 12:00:00","endDate":"2026/05/02 12:00:00"}])");
    Fill<MasterCampaignRepository>(R"([
        {"id":1,"questTypeId":4,"typeId":1,"startDate":"2026/05/01 12:00:00","endDate":"2026/05/02 12:00:00"}])");
    // The rows are fetched once, before the clock is set, so each answer has to be worked out at
    // the call and not when the row was loaded.
    auto chapter = MasterChapterRepository::FindById(1);
    auto campaign = MasterCampaignRepository::FindById(1);
    struct Case {
        int day, hour, minute;
        bool chapterOpen, campaignRuns;
    };
    // Both windows run from 12:00 to 12:00 on the next day. At exactly 12:00 on either day the
    // chapter is open and the campaign is not; at 18:00 between them both are on.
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
    // At this moment only campaign 1, for the Event quests, is running; campaign 2 does not begin
    // until June.
    SetServerNow(2026, 5, 1, 18);
    Fill<MasterCampaignRepository>(R"([
        {"id":1,"questTypeId":4,"typeId":1,"startDate":"2026/05/01 00:00:00","endDate":"2026/05/03 00:00:00"},
        {"id":2,"questTypeId":1,"typeId":2,"startDate":"2026/06/01 00:00:00","endDate":"2026/06/03 00:00:00"}])");
    EXPECT_TRUE(MasterCampaignRepository::EnableDHarfStamina());
    // The running campaign belongs to another quest type, so asking for Story alone says no
    // although the general question above says yes.
    EXPECT_FALSE(MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Story));
    EXPECT_TRUE(MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Event));
    EXPECT_FALSE(MasterCampaignRepository::EnableDoubleExp());
    EXPECT_FALSE(MasterCampaignRepository::EnableDoubleExpByQuestTypeId(QuestType::Story));
    // Both campaigns are over by July. The general list is then empty, while the finder by quest
    // and kind returns no value at all.
    SetServerNow(2026, 7, 1, 0);
    EXPECT_TRUE(MasterCampaignRepository::FindAllEnableCampaignList().empty());
    EXPECT_FALSE(MasterCampaignRepository::FindAllEnableCampaignByQuestTypeIdAndTypeId(
        QuestType::Event, CampaingType::HalfConsumeStamina));
}

TEST_F(MasterQuestTables, ReleaseRulesOfChaptersAndStages) {
    SetServerNow(2026, 5, 1, 12);
    // This window spans all of 2026, so it never decides the result for the chapters that carry
    // it. The chapters without it are 4 and 6.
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
    // Treats a missing list like an empty one, which is why the difference between the two is
    // checked separately below.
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
    // Clearing stage 10 adds chapter 3. The uncleared user row for stage -1 does not remove
    // chapter 2.
    EXPECT_EQ(ids(MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Event)),
              (std::vector<std::int64_t>{1, 2, 3}));
    // No value means that no chapter of this quest type exists. Story has chapter 6, which is not
    // open, so its result is a list that is present but empty.
    EXPECT_FALSE(MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Special));
    auto closedStory = MasterChapterRepository::FindAllValidDataByQuestType(QuestType::Story);
    ASSERT_TRUE(closedStory);
    EXPECT_TRUE(closedStory->empty());
    // Existence does not depend on being open: the closed chapter 6 is enough.
    EXPECT_TRUE(MasterChapterRepository::ExistStory());
    EXPECT_FALSE(MasterChapterRepository::ExistSpecial());

    Fill<MasterStageRepository>(R"([{"id":21,"chapterId":7,"releaseStageId":0},
        {"id":22,"chapterId":7,"releaseStageId":-1},{"id":23,"chapterId":7,"releaseStageId":10},
        {"id":24,"chapterId":7,"releaseStageId":11}])");
    std::vector<std::int64_t> released;
    // For stages, unlike chapters, -1 gets no special treatment: it is looked up among the user's
    // stages like any other id, and only 0 needs no clearing.
    for (auto& s : MasterStageRepository::FindAllRelesedStageByChapterId(7))
        released.push_back(s->Id());
    EXPECT_EQ(released, (std::vector<std::int64_t>{21, 23}));  // -1 is not cleared
    Fill<UserStageRepository>(R"([{"id":2,"stageId":-1,"isCleared":true}])");
    // Fill replaces the user's rows, so stage 10 is no longer cleared while -1 now is. The count
    // stays 2, but the released stages are now 21 and 22.
    EXPECT_EQ(MasterStageRepository::FindAllRelesedStageByChapterId(7).size(), 2u);
    EXPECT_TRUE(MasterStageRepository::FindAllRelesedStageByChapterId(99).empty());
}

TEST_F(MasterQuestTables, StageGatesNumbersAndChallengeCounts) {
    Fill<MasterStageRepository>(R"([{"id":30,"chapterId":7,"distance":1200},
        {"id":12,"chapterId":7,"distance":1000},{"id":20,"chapterId":7},{"id":5,"chapterId":8}])");
    auto stage = MasterStageRepository::FindById(30);
    // Each gate stands half the distance from the centre, in units of a hundredth: 1200 / 2 / 100
    // = 6. The player's base is on the negative side; any other value, even one outside the
    // enumeration, gives the positive side.
    EXPECT_FLOAT_EQ(stage->GateDistance(BattleGateType::PlayerBase).x, -6.0f);
    EXPECT_FLOAT_EQ(stage->GateDistance(BattleGateType::EnemyBase).x, 6.0f);
    EXPECT_FLOAT_EQ(stage->GateDistance(static_cast<BattleGateType>(5)).x, 6.0f);
    // The number is the stage's rank by id within its chapter, not its place in the table: chapter
    // 7 has 12, 20 and 30, so 30 comes third although it was inserted first. Stage 5 belongs to
    // chapter 8 and does not count.
    EXPECT_EQ(MasterStageRepository::FindById(12)->StageNumber(), 1);
    EXPECT_EQ(stage->StageNumber(), 3);

    Fill<MasterChallengeMissionRepository>(R"([
        {"id":1,"stageId":30},{"id":2,"stageId":30},{"id":3,"stageId":30},
        {"id":4,"stageId":12},{"id":5,"stageId":12},{"id":6,"stageId":5}])");
    // Stage 30 adds three missions, stage 12 two and stage 20 none, which makes 5; mission 6 hangs
    // on a stage of chapter 8.
    EXPECT_EQ(MasterStageRepository::GetAllChallengeCountByChapterId(7), 5);
    EXPECT_EQ(MasterStageRepository::GetAllChallengeCountByChapterId(99), 0);
    std::vector<std::int64_t> ids;
    for (auto& m : MasterChallengeMissionRepository::FindAllByChpaterId(7)) ids.push_back(m->Id());
    // The missions of stage 12 do not move ahead of those of stage 30, although its id is smaller.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

}  // namespace
