// The quest screens' reckonings: chance labels, time-left texts, the campaign cost, the
// amulet order, what counts as an empty party, and the opening-scenario decision.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "framework/ext/DateTime.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/quest/QuestMapAttacher.h"
#include "game/quest/QuestRules.h"
#include "tests/support/TestRuntime.h"

namespace {

using Tarvik::QuestRules;
using Vornex::DateTime;

// Calls the rules directly with fixed inputs and compares the finished labels, ids or yes/no
// answers, with no screen or server involved. Times are passed in as arguments, so no result hangs
// on the clock. The party and scenario rules depend on repository rows, so those tests create a
// TestRuntime before they insert any. In the scenario test the order of steps matters, as each
// later insert or update changes the answer for the same stage.
TEST(QuestRules, ChanceLabelsRoundToTenthsAndSurviveAZeroSum) {
    struct Case {
        int weight, sum;
        const char* label;
    };
    // 2 of 3 is 66.66…% and rounds up to 66.7%, while a whole result such as 1 of 4 drops its
    // decimal and reads 25%. The last row has a weight but no sum, so it is the sum that must be
    // checked before dividing.
    const Case cases[] = {
        {1, 3, "(33.3%)"}, {1, 8, "(12.5%)"}, {7, 8, "(87.5%)"}, {1, 3, "(33.3%)"},
        {2, 3, "(66.7%)"}, {1, 4, "(25%)"},   {3, 4, "(75%)"},   {5, 5, "(100%)"},
        {0, 0, "(0%)"},  // weights that sum to nothing: no division
        {3, 0, "(0%)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestRules::ProbabilityText(c.weight, c.sum), c.label)
            << c.weight << "/" << c.sum;
}

TEST(QuestRules, TimeToTheChapterEndPicksDaysHoursOrMinutes) {
    const DateTime now(2024, 5, 10, 12, 0, 0);
    // 47 hours are one day and 23 hours; the largest unit that reaches 1 is shown, cut down and
    // not rounded, so this reads 1 day.
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now.AddSeconds((47 * 60) * 60.0), now),
              "<size=13>あと</size>1日");
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now.AddSeconds(59 * 60.0), now),
              "<size=13>あと</size>59分");
    // 130 minutes are 2 hours and 10 minutes, and the 10 minutes are dropped.
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now.AddSeconds((2 * 60 + 10) * 60.0), now),
              "<size=13>あと</size>2時間");
    // Past the end the span is negative: neither a day nor an hour is at least 1, so the
    // minutes part shows, as a number without its sign.
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now.AddSeconds(-((26 * 60 + 30) * 60.0)), now),
              "<size=13>あと</size>30分");
    // Three hours past the end leaves a minutes part of 0, so the label shows 0 and not 180: it is
    // the part left after whole hours, not the total.
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now.AddSeconds(-(3 * 60 * 60.0)), now),
              "<size=13>あと</size>0分");
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now.AddSeconds(-(59 * 60.0)), now),
              "<size=13>あと</size>59分");
    EXPECT_EQ(QuestRules::RemainingTimeToEnd(now, now), "<size=13>あと</size>0分");
}

TEST(QuestRules, GameDayTimeLeftRunsToTheNextFiveOClockWhateverTheLoginTime) {
    struct Case {
        int hour, minute;
        const char* left;
    };
    // The label has no days unit here: a full day reads 24 hours, unlike the chapter label, which
    // turns to days.
    const Case cases[] = {
        {4, 30, "<size=13>あと</size>30分"},   // before the boundary: the same morning's 05:00
        {23, 0, "<size=13>あと</size>6時間"},  // evening: the next morning
        {5, 0, "<size=13>あと</size>24時間"},  // at the boundary: a whole day, never 0 or less
        {4, 59, "<size=13>あと</size>1分"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestRules::RemainingTimeOfGameDay(DateTime(2024, 5, 10, c.hour, c.minute, 0)),
                  c.left)
            << c.hour << ":" << c.minute;
}

TEST(QuestRules, HalfStaminaRoundsUpAndAmuletsGoInTheServersOrder) {
    // 15 halves to 7.5 and costs 8; a cost of 1 stays 1, so halving never makes such a stage free.
    EXPECT_EQ(QuestRules::HalvedStamina(15), 8);
    EXPECT_EQ(QuestRules::HalvedStamina(14), 7);
    EXPECT_EQ(QuestRules::HalvedStamina(1), 1);
    // The ids do not come in numeric order, so sorting the list would break this. The fourth flag
    // alone yields 10102, the last id of the full list.
    EXPECT_EQ(QuestRules::AmuletItemIds(true, true, true, true),
              (std::vector<std::int64_t>{10101, 10202, 10201, 10102}));
    EXPECT_TRUE(QuestRules::AmuletItemIds(false, false, false, false).empty());
    EXPECT_EQ(QuestRules::AmuletItemIds(false, false, false, true),
              (std::vector<std::int64_t>{10102}));
}

TEST(QuestRules, APartyNeedsOneMemberAnywhereAndAMissingPartyIsEmpty) {
    tarvik_test::TestRuntime rt;
    // Party 0 has no position fields at all, and party 1 has a member only in position 10, so a
    // check that stops at the first positions would wrongly call it empty.
    Tarvik::UserPartyNormalRepository::Insert(engine::Json::Parse(R"([
        {"id": 1, "partyNumber": 0},
        {"id": 2, "partyNumber": 1, "position10CharacterGroupId": 7}])")
                                                  .AsList());
    EXPECT_FALSE(QuestRules::HasMember(nullptr));
    EXPECT_FALSE(
        QuestRules::HasMember(Tarvik::UserPartyNormalRepository::FindByPartyNumber(0).get()));
    EXPECT_TRUE(
        QuestRules::HasMember(Tarvik::UserPartyNormalRepository::FindByPartyNumber(1).get()));
}

TEST(QuestRules, TheOpeningPlaysFirstOnlyOnAFirstPlayUntilItIsRead) {
    tarvik_test::TestRuntime rt;
    // The stage number passed to the rule is matched with releaseId. Type 1 is the opening and
    // type 2 the ending, so stage 103 has nothing to play before its battle.
    Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(R"([
        {"id": 1, "releaseId": 102, "typeId": 1}, {"id": 2, "releaseId": 102, "typeId": 2},
        {"id": 3, "releaseId": 103, "typeId": 2}])")
                                                 .AsList());
    EXPECT_TRUE(QuestRules::ShouldPlayBattle(101, false)) << "no scenario rows";
    EXPECT_TRUE(QuestRules::ShouldPlayBattle(103, false)) << "only an ending";
    EXPECT_FALSE(QuestRules::ShouldPlayBattle(102, false)) << "first play, unread opening";
    EXPECT_TRUE(QuestRules::ShouldPlayBattle(102, true)) << "a later play";
    Tarvik::UserScenarioRepository::Insert(
        engine::Json::Parse(R"([{"id": 9, "scenarioId": 1, "isRead": false}])").AsList());
    // Once the player has a row for the opening, its isRead outweighs the second argument: unread
    // plays the opening even on a later play, and read goes to the battle even on a first one.
    EXPECT_FALSE(QuestRules::ShouldPlayBattle(102, true)) << "the player's row decides";
    Tarvik::UserScenarioRepository::UpdateById(
        engine::Json::Parse(R"({"id": 9, "scenarioId": 1, "isRead": true})").AsDict());
    EXPECT_TRUE(QuestRules::ShouldPlayBattle(102, false));
}

// A plain name gets the fixed prefix, so map_01 becomes qu_bg_solbrae_map_01. Names with a slash,
// backslash or colon, and the dot names, are turned away instead of being prefixed.
TEST(QuestMapAttacher, PictureNamesFromTheLayoutAreNamesNeverPaths) {
    EXPECT_EQ(Tarvik::QuestMapAttacher::QuestBackAssetName("map_01"), "qu_bg_solbrae_map_01");
    for (const char* bad : {"", ".", "..", "../secret", "a/b", "a\\b", "c:x"})
        EXPECT_EQ(Tarvik::QuestMapAttacher::QuestBackAssetName(bad), "") << bad;
}

}  // namespace
