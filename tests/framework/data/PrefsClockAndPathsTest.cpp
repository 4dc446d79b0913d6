/*
 * Exercises the preference table, the engine folder paths, the server clock and DateTime parsing.
 * The first three keep static state, so the preference and clock fixtures clear it before a test,
 * and the clock's fixture clears it afterwards too. Time moves only when a test steps its runtime,
 * so the expected clock values are exact. Where a save is checked, the table is emptied and loaded
 * again, which shows that the value came from the file and not from memory.
 */
#include "framework/data/ExPlayerPref.h"
#include "framework/time/ServerTime.h"
#include "tests/framework/data/TestTables.h"

namespace data_test {
namespace {

using Vornex::DateTime;
using Vornex::ExPlayerPref;
using Vornex::PathManager;
using Vornex::ServerTime;

class Prefs : public DataTest {
protected:
    Prefs() { ExPlayerPref::DeleteAll(); }
};

TEST_F(Prefs, ValuesAreStoredAsTheirTextForm) {
    ExPlayerPref::SetValue("volume", 5, "sound");
    EXPECT_EQ(ExPlayerPref::GetInt("volume"), 5);
    EXPECT_EQ(ExPlayerPref::GetString("volume"), "5");
    EXPECT_FLOAT_EQ(*ExPlayerPref::GetFloat("volume"), 5.0f);
    // A getter converts the stored text on the way out: "5" reads as an int or a float, but it is
    // no boolean text, so this throws instead of answering true.
    EXPECT_THROW(ExPlayerPref::GetBool("volume"), engine::JsonConvertError);

    // Setting a key again replaces its row, category included, so the count stays 1. The text
    // "0.5" is then refused as an int, not cut to 0.
    ExPlayerPref::SetValue("volume", 0.5, "audio");
    EXPECT_EQ(ExPlayerPref::Count(), 1);
    EXPECT_EQ(ExPlayerPref::GetString("volume"), "0.5");
    EXPECT_EQ(ExPlayerPref::FindByIndex(0)->Category(), "audio");
    EXPECT_THROW(ExPlayerPref::GetInt("volume"), engine::JsonConvertError);

    ExPlayerPref::SetValue("scale", 0.1f, "ui");  // a float keeps its own digits
    // Widened to double first, 0.1f would be written as 0.10000000149011612.
    EXPECT_EQ(ExPlayerPref::GetString("scale"), "0.1");
    EXPECT_EQ(ExPlayerPref::GetFloat("scale"), 0.1f);

    ExPlayerPref::SetValue("push", true, "settings");
    EXPECT_EQ(ExPlayerPref::GetString("push"), "True");
    EXPECT_EQ(ExPlayerPref::GetBool("push"), true);
    ExPlayerPref::SetValue("Push", "FALSE", "settings");  // keys are case-sensitive
    EXPECT_EQ(ExPlayerPref::GetBool("Push"), false);
    // The four rows are volume, scale, push and Push.
    EXPECT_EQ(ExPlayerPref::Count(), 4);

    // A stored null differs from a missing key: GetString gives nullopt here but "" for a missing
    // key, and GetInt throws here but gives nullopt for a missing key.
    ExPlayerPref::SetValue("nothing", nullptr, "x");
    EXPECT_EQ(ExPlayerPref::GetString("nothing"), std::nullopt);
    EXPECT_THROW(ExPlayerPref::GetInt("nothing"), engine::JsonConvertError);
}

TEST_F(Prefs, AValueTheFileCouldNotHoldIsRefusedAndTheTableStillSaves) {
    // These three bytes are one complete UTF-8 character. The refused values below are the same
    // character without its last byte, and 0xFF, which UTF-8 never uses.
    ExPlayerPref::SetValue("name", "\xE3\x81\x82", "user");
    EXPECT_THROW(ExPlayerPref::SetValue("cut", "\xE3\x81", "user"), engine::JsonConvertError);
    EXPECT_THROW(ExPlayerPref::SetValue("name", "a\xFF", "user"), engine::JsonConvertError);
    EXPECT_EQ(ExPlayerPref::Count(), 1);
    // The refused overwrite left the earlier value of the same key in place.
    EXPECT_EQ(ExPlayerPref::GetString("name"), "\xE3\x81\x82");
    EXPECT_NO_THROW(ExPlayerPref::SaveSync(true));
}

TEST_F(Prefs, MissingKeysAndCategories) {
    EXPECT_EQ(ExPlayerPref::GetInt("none"), std::nullopt);
    EXPECT_EQ(ExPlayerPref::GetBool("none"), std::nullopt);
    EXPECT_EQ(ExPlayerPref::GetString("none"), "");
    EXPECT_TRUE(ExPlayerPref::FindAllByCategory("none").empty());
    ExPlayerPref::SetValue("a", 1, "c");
    ExPlayerPref::SetValue("b", 2, "d");
    ExPlayerPref::SetValue("e", 3, "c");
    // Rows come back in the order they were added, so "e" is second although "b" was set between
    // the two.
    auto rows = ExPlayerPref::FindAllByCategory("c");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->Key(), "e");
}

TEST_F(Prefs, SavedInThePreferenceFolder) {
    ExPlayerPref::SetValue("a", 1, "c");
    ExPlayerPref::SaveSync(true);
    EXPECT_TRUE(Vornex::ExIO::ExsistFile(
        Vornex::ExIO::PathCombine(Vornex::SaveLocationConstants::PlayerPref(),
                                  Vornex::Encrypt::SHA1Key("ExPlayerPref") + ".bytes")));
    ExPlayerPref::DeleteAll();
    ExPlayerPref::LoadSync(true);
    EXPECT_EQ(ExPlayerPref::GetInt("a"), 1);
}

TEST(PathManagerTest, UnsetUntilInitializedThenTheEnginesFolders) {
    auto expectUnset = [] {
        EXPECT_FALSE(PathManager::DataPath());
        EXPECT_FALSE(PathManager::PersistentDataPath());
        EXPECT_FALSE(PathManager::StreamingAssetsPath());
        EXPECT_FALSE(PathManager::TemporaryCachePath());
    };
    {
        // The inner scope ends with the folders set and no Reset, so the check after it shows that
        // the runtime's end unsets them.
        tarvik_test::TestRuntime runtime;
        expectUnset();
        PathManager::Initialize();
        EXPECT_EQ(PathManager::PersistentDataPath(), runtime.DataPath().string());
        EXPECT_EQ(PathManager::TemporaryCachePath(), engine::Application::TemporaryCachePath());
        EXPECT_TRUE(PathManager::DataPath());
        EXPECT_TRUE(PathManager::StreamingAssetsPath());
        PathManager::Reset();
        expectUnset();
        PathManager::Initialize();
    }
    // The folders belong to the runtime they were read from: the next one starts without.
    tarvik_test::TestRuntime next;
    expectUnset();
}

class ServerClock : public ::testing::Test {
protected:
    // The runtime member is built before this body and destroyed after the destructor's body, so
    // both resets run while a runtime exists.
    ServerClock() { ServerTime::Reset(); }
    ~ServerClock() override { ServerTime::Reset(); }
    tarvik_test::TestRuntime runtime;
};

TEST_F(ServerClock, UnsetUntilTheFirstReply) {
    EXPECT_EQ(ServerTime::Now(), DateTime::MinValue());
    runtime.StepFrames(120);
    EXPECT_EQ(ServerTime::Now(), DateTime::MinValue());
    EXPECT_FALSE(ServerTime::GetBaseServerTimeStamp());
}

TEST_F(ServerClock, AdvancesWithRealTimeFromTheBase) {
    // Time that passed before the first reply must not count: the clock starts at exactly the
    // given stamp.
    runtime.StepFrames(30);
    ServerTime::Initialize("2024/05/01 12:00:00");
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 12));
    for (int i = 0; i < 181; ++i) runtime.Step(0.5f);  // 90.5 real seconds
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 12, 1, 30, 500));
    EXPECT_EQ(ServerTime::GetBaseServerTimeStamp(), "2024/05/01 12:00:00");

    ServerTime::Initialize("2024-05-01 11:00:00");  // an earlier time steps the clock back
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 11));
}

// A stamp that does not parse changes neither the base nor the time elapsed since it, so the clock
// still reads 12:00:00 plus the 2 seconds stepped.
TEST_F(ServerClock, ABadStampKeepsTheBaseAndItsText) {
    ServerTime::Initialize("2024/05/01 12:00:00");
    runtime.Step(2.0f);
    EXPECT_THROW(ServerTime::Initialize("tomorrow"), Vornex::DateTimeFormatError);
    EXPECT_EQ(ServerTime::GetBaseServerTimeStamp(), "2024/05/01 12:00:00");
    EXPECT_EQ(ServerTime::Now(), DateTime(2024, 5, 1, 12, 0, 2));
}

TEST(DateTimeTest, ParsesTheServersFormsWithoutTimeZones) {
    const std::pair<const char*, DateTime> cases[] = {
        {"2024/01/02 03:04:05", DateTime(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02 03:04:05", DateTime(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T03:04:05.250", DateTime(2024, 1, 2, 3, 4, 5, 250)},
        {"2024/1/2", DateTime(2024, 1, 2)},
        {"2024/02/29 23:59", DateTime(2024, 2, 29, 23, 59)},
        {"0001/01/01 00:00:00", DateTime::MinValue()},
    };
    for (auto& [text, want] : cases) EXPECT_EQ(DateTime::Parse(text), want) << text;
    // Refused are an empty text, 29 February of a common year, month 13, hour 24, mixed separators
    // and both zone suffixes.
    for (auto text : {"", "2023/02/29", "2024/13/01", "2024/01/01 24:00:00", "2024/01-01",
                      "2024/01/01Z", "2024/01/01 10:00:00+09:00"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(-1).ToString(), "2024/02/29 23:59:59");
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Year(), 9999);
}

}  // namespace
}  // namespace data_test
