/*
 * Checks a preference table that stores values as text beside a category, and a holder for the
 * engine's folder paths. Setting a value writes its text form and the typed getters convert it on
 * reading, so a wrong type shows up in the getter and not when the value is set. The preference
 * tests begin with an empty table; the path test starts its own runtimes, since it checks what
 * passes from one to the next.
 */
#include "framework/data/ExPlayerPref.h"
#include "tests/framework/data/TestTables.h"

namespace data_test {
namespace {

using Vornex::ExPlayerPref;
using Vornex::PathManager;

class Prefs : public DataTest {
protected:
    // Runs after the constructor of the base fixture, so the tests can count rows from zero.
    Prefs() { ExPlayerPref::DeleteAll(); }
};

TEST_F(Prefs, ValuesAreStoredAsTheirTextForm) {
    ExPlayerPref::SetValue("volume", 5, "sound");
    EXPECT_EQ(ExPlayerPref::GetInt("volume"), 5);
    EXPECT_EQ(ExPlayerPref::GetString("volume"), "5");
    EXPECT_FLOAT_EQ(*ExPlayerPref::GetFloat("volume"), 5.0f);
    // The text "5" is no truth value, so this throws instead of taking a nonzero number as true.
    EXPECT_THROW(ExPlayerPref::GetBool("volume"), engine::JsonConvertError);

    // The same key replaces the row, category included, so the count stays at one.
    ExPlayerPref::SetValue("volume", 0.5, "audio");
    EXPECT_EQ(ExPlayerPref::Count(), 1);
    EXPECT_EQ(ExPlayerPref::GetString("volume"), "0.5");
    EXPECT_EQ(ExPlayerPref::FindByIndex(0)->Category(), "audio");
    // The text "0.5" is refused as an integer, not rounded.
    EXPECT_THROW(ExPlayerPref::GetInt("volume"), engine::JsonConvertError);

    // Widened to double first, the value would be stored as 0.10000000149011612.
    ExPlayerPref::SetValue("scale", 0.1f, "ui");  // a float keeps its own digits
    EXPECT_EQ(ExPlayerPref::GetString("scale"), "0.1");
    EXPECT_EQ(ExPlayerPref::GetFloat("scale"), 0.1f);

    ExPlayerPref::SetValue("push", true, "settings");
    EXPECT_EQ(ExPlayerPref::GetString("push"), "True");
    EXPECT_EQ(ExPlayerPref::GetBool("push"), true);
    // The case of the key matters but that of the truth value does not: "FALSE" reads as false.
    // The four rows are volume, scale, push and Push.
    ExPlayerPref::SetValue("Push", "FALSE", "settings");  // keys are case-sensitive
    EXPECT_EQ(ExPlayerPref::GetBool("Push"), false);
    EXPECT_EQ(ExPlayerPref::Count(), 4);

    // Null is stored as a row without text, which differs from a missing key: here GetString gives
    // null and GetInt throws, while for an unknown key they give empty text and null.
    ExPlayerPref::SetValue("nothing", nullptr, "x");
    EXPECT_EQ(ExPlayerPref::GetString("nothing"), std::nullopt);
    EXPECT_THROW(ExPlayerPref::GetInt("nothing"), engine::JsonConvertError);
}

TEST_F(Prefs, AValueTheFileCouldNotHoldIsRefusedAndTheTableStillSaves) {
    ExPlayerPref::SetValue("name", "\xE3\x81\x82", "user");
    // The character above takes three bytes in UTF-8 and here the last is cut off; the byte FF in
    // the next line cannot occur in UTF-8 at all.
    EXPECT_THROW(ExPlayerPref::SetValue("cut", "\xE3\x81", "user"), engine::JsonConvertError);
    EXPECT_THROW(ExPlayerPref::SetValue("name", "a\xFF", "user"), engine::JsonConvertError);
    EXPECT_EQ(ExPlayerPref::Count(), 1);
    // The refused write to an existing key left its old value in place.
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
    // The row of the other category is left out, and the rest keep the order in which they were
    // set.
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
    // Empties the table in memory while the saved file remains, so the value read at the end can
    // come just from the load.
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
        // Starting a runtime does not fill the paths; that takes the call to Initialize.
        tarvik_test::TestRuntime runtime;
        expectUnset();
        PathManager::Initialize();
        EXPECT_EQ(PathManager::PersistentDataPath(), runtime.DataPath().string());
        EXPECT_EQ(PathManager::TemporaryCachePath(), engine::Application::TemporaryCachePath());
        EXPECT_TRUE(PathManager::DataPath());
        EXPECT_TRUE(PathManager::StreamingAssetsPath());
        PathManager::Reset();
        expectUnset();
        // Fills the paths once more right before the runtime ends. After the Reset above they
        // would be unset anyway, and the last check would prove nothing.
        PathManager::Initialize();
    }
    // The folders belong to the runtime they were read from: the next one starts without.
    tarvik_test::TestRuntime next;
    expectUnset();
}

}  // namespace
}  // namespace data_test
