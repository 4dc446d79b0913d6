// The sales report made up on the device: its lines, times, reward sentences and wrap on a
// fixed seed, and reports of tables that break their own rules.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "engine/json/Json.h"
#include "framework/random/ExRandom.h"
#include "game/cafe/result/CafeSalesReport.h"
#include "game/data/master/MasterCafeSalesResultFormatRepository.h"
#include "game/data/master/MasterCafeSalesResultWordRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "tests/game/cafe/CafeResultRows.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/world/WorldRows.h"

namespace {

using Tarvik::CafeSalesReport;
using Tarvik::CafeSalesReportLine;

engine::JsonListPtr List(engine::JsonList rows) {
    return std::make_shared<engine::JsonList>(std::move(rows));
}
engine::JsonListPtr Parse(const std::string& json) {
    return engine::Json::Parse(json).AsList();
}

// Minutes of a line's time text, counted from the start hour.
int MinuteOf(const CafeSalesReportLine& line, int startHour) {
    std::smatch m;
    const std::regex time(R"(^(\d\d)：(\d\d)  $)");
    if (!std::regex_match(line.time, m, time)) return -1;
    return (std::stoi(m[1]) - startHour) * 60 + std::stoi(m[2]);
}

std::string Unwrapped(std::string text) {
    std::erase(text, '\n');
    return text;
}

bool TellsReward(const CafeSalesReportLine& line) {
    return line.text.find("<color=#009944>") != std::string::npos;
}

class CafeSalesReportTest : public ::testing::Test {
protected:
    CafeSalesReportTest() {
        using namespace Tarvik;
        MasterItemRepository::Insert(List(tarvik_test::MasterRows("Item")));
        for (const auto& [table, json] : tarvik_test::cafe_rows::Pinned()) {
            if (table == "CafeStaffSalesPlace")
                MasterCafeStaffSalesPlaceRepository::Insert(Parse(json));
            if (table == "CafeStaffSalesReward")
                MasterCafeStaffSalesRewardRepository::Insert(Parse(json));
        }
        MasterCafeSalesResultFormatRepository::Insert(
            List(tarvik_test::MasterRows("CafeSalesResultFormat")));
        MasterCafeSalesResultWordRepository::Insert(
            List(tarvik_test::MasterRows("CafeSalesResultWord")));
    }

    static CafeSalesReport Generate(std::int64_t place, std::deque<std::int64_t> rewards,
                                    int seed = 7) {
        auto random = Vornex::ExRandom::GetRandom(seed);
        return CafeSalesReport::Generate(place, rewards, *random);
    }

    tarvik_test::TestRuntime rt;
};

// Place 1: a one-hour handshake with four slots; rewards 12 (fragments ×2) and 15 (potion).
TEST_F(CafeSalesReportTest, AnOutingsReportOnAFixedSeed) {
    std::deque<std::int64_t> won{12, 15};
    auto random = Vornex::ExRandom::GetRandom(20240510);
    const CafeSalesReport report = CafeSalesReport::Generate(1, won, *random);

    EXPECT_TRUE(won.empty()) << "the won rewards are consumed";
    EXPECT_EQ(report.rewardIdListString, "12,15,");
    ASSERT_EQ(report.lines.size(), 5u) << "the opening line and one per slot";
    EXPECT_GE(report.startHour, 10);
    EXPECT_LE(report.startHour, 13);
    EXPECT_EQ(report.lines[0].text, "営業を開始しました");
    EXPECT_EQ(report.lines[0].time, CafeSalesReport::TimeText(report.startHour, 0));
    // Slot i of four in an hour lies in [15(i-1), 15i); the times ascend down the report.
    for (int i = 1; i <= 4; ++i) {
        const int minute = MinuteOf(report.lines[i], report.startHour);
        EXPECT_GE(minute, (i - 1) * 15) << report.lines[i].time;
        EXPECT_LT(minute, i * 15) << report.lines[i].time;
    }
    int told = 0, potions = 0, fragments = 0;
    for (const auto& line : report.lines) {
        if (!TellsReward(line)) continue;
        ++told;
        if (line.text.find("<color=#009944>\n戦時式力の欠片・小×2</color>") != std::string::npos)
            ++fragments;
        if (line.text.find("<color=#009944>\n霊薬（小）×1</color>") != std::string::npos) ++potions;
        // The reward's own item fills the Item placeholder of its sentence.
        const std::string sentence = Unwrapped(line.text.substr(0, line.text.find("<color=")));
        const bool namesItem = sentence.find("戦時式力の欠片・小") != std::string::npos ||
                               sentence.find("霊薬（小）") != std::string::npos;
        EXPECT_TRUE(namesItem) << line.text;
    }
    EXPECT_EQ(told, 2);
    EXPECT_EQ(fragments, 1);
    EXPECT_EQ(potions, 1);
    // Each sentence is wrapped before its coloured item line, which is not.
    for (const auto& line : report.lines) {
        const std::string sentence = line.text.substr(0, line.text.find("<color="));
        EXPECT_EQ(sentence, CafeSalesReport::SetNewline(Unwrapped(sentence)));
    }

    std::deque<std::int64_t> again{12, 15};
    auto same = Vornex::ExRandom::GetRandom(20240510);
    const CafeSalesReport repeated = CafeSalesReport::Generate(1, again, *same);
    ASSERT_EQ(repeated.lines.size(), report.lines.size());
    for (std::size_t i = 0; i < report.lines.size(); ++i) {
        EXPECT_EQ(repeated.lines[i].time, report.lines[i].time);
        EXPECT_EQ(repeated.lines[i].text, report.lines[i].text);
    }
}

TEST_F(CafeSalesReportTest, NoRewardFillsEverySlotWithPlainSentencesAndAFullOneNone) {
    const CafeSalesReport none = Generate(1, {});
    ASSERT_EQ(none.lines.size(), 5u);
    for (const auto& line : none.lines) EXPECT_FALSE(TellsReward(line)) << line.text;
    EXPECT_EQ(none.rewardIdListString, "");

    const CafeSalesReport full = Generate(1, {12, 15, 16, 12});
    ASSERT_EQ(full.lines.size(), 5u);
    int told = 0;
    for (const auto& line : full.lines) told += TellsReward(line) ? 1 : 0;
    EXPECT_EQ(told, 4);
    EXPECT_EQ(full.rewardIdListString, "12,15,16,12,");
}

TEST_F(CafeSalesReportTest, TheWrapBreaksEverySeventeenthUnit) {
    const std::string sixteen(16, 'a');
    const struct {
        std::string text, wrapped;
    } cases[] = {
        {"", ""},
        {sixteen, sixteen},
        {sixteen + "b", sixteen + "\nb"},
        {sixteen + sixteen, sixteen + "\n" + sixteen},
        {sixteen + sixteen + "c", sixteen + "\n" + sixteen + "\nc"},
        // Counted in UTF-16 units: each of these characters is one.
        {"ぎおんとあおいとたいむが元気に歌いましたね",
         "ぎおんとあおいとたいむが元気に歌\nいましたね"},
        // A pair's halves stay together: the break follows the pair that starts at 15.
        {std::string(15, 'a') + "😀b", std::string(15, 'a') + "😀\nb"},
    };
    for (const auto& c : cases) EXPECT_EQ(CafeSalesReport::SetNewline(c.text), c.wrapped) << c.text;
}

TEST_F(CafeSalesReportTest, TimeTextsHaveTwoDigitsAFullWidthColonAndTwoSpaces) {
    EXPECT_EQ(CafeSalesReport::TimeText(13, 0), "13：00  ");
    EXPECT_EQ(CafeSalesReport::TimeText(13, 59), "13：59  ");
    EXPECT_EQ(CafeSalesReport::TimeText(10, 75), "11：15  ");
    EXPECT_EQ(CafeSalesReport::TimeText(9, 5), "09：05  ");
}

TEST_F(CafeSalesReportTest, WordsOfEachKind) {
    auto random = Vornex::ExRandom::GetRandom(3);
    const std::deque<std::int64_t> front{15, 12};
    using Type = Tarvik::CafeSaleResultWordType;
    EXPECT_EQ(CafeSalesReport::GetWordToWordType(static_cast<Type>(0), front, *random), "");
    EXPECT_EQ(CafeSalesReport::GetWordToWordType(Type::Item, front, *random), "霊薬（小）");
    EXPECT_EQ(CafeSalesReport::GetWordToWordType(Type::Item, {}, *random), "");
    const std::string name = CafeSalesReport::GetWordToWordType(Type::Character1, front, *random);
    EXPECT_TRUE(name == "ぎおん" || name == "あおい" || name == "たいむ") << name;
    Tarvik::MasterCafeSalesResultWordRepository::DeleteAll();
    EXPECT_EQ(CafeSalesReport::GetWordToWordType(Type::Action1, front, *random), "");
}

// Tables that break the rules the master data should keep still give a report: every known
// reward keeps its sentence and its time, and nothing is read past a list.
TEST_F(CafeSalesReportTest, TablesThatBreakTheirRules) {
    using namespace Tarvik;
    MasterCafeStaffSalesPlaceRepository::Insert(Parse(R"([
        {"id": 90, "name": "空き地", "typeId": 1, "experience": 10, "maxWardCount": 0},
        {"id": 91, "name": "狭い店", "typeId": 1, "experience": 10, "maxWardCount": 1},
        {"id": 92, "name": "大広場", "typeId": 1, "experience": 10, "maxWardCount": 100},
        {"id": 93, "name": "謎の場所", "typeId": 7, "experience": 10, "maxWardCount": 3}])"));

    // No slot at all: the rewards still get theirs (place 90 has no formats either).
    CafeSalesReport noSlots = Generate(90, {12, 15});
    ASSERT_EQ(noSlots.lines.size(), 3u);
    EXPECT_TRUE(TellsReward(noSlots.lines[1]) && TellsReward(noSlots.lines[2]));
    EXPECT_EQ(noSlots.lines[1].text.rfind("<color=#009944>", 0), 0u)
        << "without a reward format the item alone: " << noSlots.lines[1].text;
    EXPECT_EQ(noSlots.rewardIdListString, "12,15,");

    // More rewards than slots: one line each.
    CafeSalesReport crowded = Generate(91, {12, 15, 16});
    EXPECT_EQ(crowded.lines.size(), 4u);
    EXPECT_EQ(crowded.rewardIdListString, "12,15,16,");

    // More slots than minutes: a slot width of 0 puts every line at the start hour's minute 0.
    MasterCafeSalesResultFormatRepository::Insert(Parse(R"([
        {"id": 920, "cafeStaffSalesPlaceId": 92, "isGetReward": false, "format": "{0}{1}が{2}",
         "cafeSalesResultWordType0": 1, "cafeSalesResultWordType1": 0,
         "cafeSalesResultWordType2": 3, "cafeSalesResultWordType3": 0}])"));
    CafeSalesReport wide = Generate(92, {});
    ASSERT_EQ(wide.lines.size(), 101u);
    for (const auto& line : wide.lines) EXPECT_EQ(MinuteOf(line, wide.startHour), 0) << line.time;

    // A kind of outing without hours, a format that does not format, and no words at all.
    MasterCafeSalesResultWordRepository::DeleteAll();
    MasterCafeSalesResultFormatRepository::Insert(Parse(R"([
        {"id": 930, "cafeStaffSalesPlaceId": 93, "isGetReward": false, "format": "{5}と{0}",
         "cafeSalesResultWordType0": 1}])"));
    CafeSalesReport broken = Generate(93, {});
    ASSERT_EQ(broken.lines.size(), 4u);
    EXPECT_EQ(broken.lines[1].text, "{5}と{0}");
    EXPECT_EQ(broken.lines[3].time, CafeSalesReport::TimeText(broken.startHour, 0));

    // A place the tables do not know: the opening line alone.
    CafeSalesReport nowhere = Generate(404, {12});
    EXPECT_EQ(nowhere.lines.size(), 2u);
}

TEST_F(CafeSalesReportTest, RewardsTheTablesDoNotKnowAreLeftOut) {
    const CafeSalesReport report = Generate(1, {12, 999, 15});
    EXPECT_EQ(report.rewardIdListString, "12,15,");
    int told = 0;
    for (const auto& line : report.lines) told += TellsReward(line) ? 1 : 0;
    EXPECT_EQ(told, 2);
    EXPECT_EQ(report.lines.size(), 5u);
}

}  // namespace
