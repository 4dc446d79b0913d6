/*
 * Checks that the two strings of a sound value, its enumerator name from ExEnum and its clip name
 * from ClipName, agree with each other and with fixed numbers. A hand-written table pins chosen
 * values to both strings, a second test probes integers beyond either end, and the last walks the
 * whole range and rebuilds the clip name out of the enumerator name. The walk alone would not
 * notice a value inserted among its neighbours, since name and clip would move together; the
 * table's numbers catch that.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "framework/ext/ExEnum.h"
#include "game/sound/SoundNameEnum.h"

using namespace Tarvik;

namespace {

// Takes a plain int so that tests can also ask for numbers that no enumerator has. The result is a
// view, and the walk below keeps such views in a set, so it relies on the text outliving the call.
std::string_view Clip(int value) {
    return SoundNameEnumExtensions::ClipName(static_cast<SoundNameEnum>(value));
}

}  // namespace

TEST(SoundNameEnum, CheckPointsHaveTheirValueNameAndClipName) {
    struct Row {
        int value;
        const char* name;
        const char* clip;
    };
    // Many rows sit where a numbering run begins or ends: 116 and 117 are the border between Se
    // and Bgm, 145 and 146 the one between Bgm and Cv, and 1523 is the last value. Adding or
    // removing a sound shifts the rows after it.
    const Row rows[] = {
        {0, "SeStart001", "se_start_001"},
        {9, "SeGacha001", "se_gacha_001"},
        {15, "SeKatana001", "se_katana_001"},
        {72, "SeBeast001", "se_beast_001"},
        {83, "SeDebuff001", "se_debuff_001"},
        {89, "SeBesedamage001", "se_besedamage_001"},
        {95, "SeGacha006", "se_gacha_006"},
        {98, "SeSales001", "se_sales_001"},
        {102, "SeSales005", "se_sales_005"},
        {103, "SePlayerAbility001", "se_playerAbility_001"},
        {106, "SeAmuletSniper001", "se_amuletSniper_001"},
        {107, "SeScenario001", "se_scenario_001"},
        {116, "SeScenario010", "se_scenario_010"},
        {117, "BgmOp001", "bgm_op_001"},
        {119, "BgmTitle001", "bgm_title_001"},
        {124, "BgmBattle001", "bgm_battle_001"},
        {129, "BgmVictory001", "bgm_victory_001"},
        {132, "BgmScenario001", "bgm_scenario_001"},
        {141, "BgmChapter001", "bgm_chapter_001"},
        {144, "BgmChapter004", "bgm_chapter_004"},
        {145, "BgmArena001", "bgm_arena_001"},
        {146, "Cv100111001Fe1", "cv_100111_001_fe1"},
        {149, "Cv100111004H1", "cv_100111_004_h1"},
        {173, "Cv100111028Atk1", "cv_100111_028_atk1"},
        {185, "Cv100111040Ardef", "cv_100111_040_ardef"},
        {226, "Cv100211001Fe1", "cv_100211_001_fe1"},
        {228, "Cv100211003H1", "cv_100211_003_h1"},
        {264, "Cv100211039Ardef", "cv_100211_039_ardef"},
        {1453, "Cv130331039Ardef", "cv_130331_039_ardef"},
        {1467, "CvIdol1014Rbus1", "cv_idol1_014_rbus1"},
        {1479, "CvIdol1026Buy2", "cv_idol1_026_buy2"},
        {1500, "CvIdol2021Dress", "cv_idol2_021_dress"},
        {1521, "CvIdol3021Dress", "cv_idol3_021_dress"},
        {1522, "CvFlere001Rbus1", "cv_flere_001_rbus1"},
        {1523, "CvFlere002Gbus", "cv_flere_002_gbus"},
    };
    for (const Row& r : rows) {
        auto sound = static_cast<SoundNameEnum>(r.value);
        EXPECT_EQ(Vornex::ExEnum::NameOf(sound), r.name) << r.value;
        EXPECT_EQ(SoundNameEnumExtensions::ClipName(sound), r.clip) << r.value;
    }
}

TEST(SoundNameEnum, OutsideTheRangeIsEmpty) {
    // -1 and 1524 are the nearest misses on either side; the far values catch a lookup that tests
    // just one bound.
    for (int value : {-1, 1524, 100000, -100000}) EXPECT_EQ(Clip(value), "") << value;
}

// Every value follows the naming rule: the clip name is the value name split at its
// word, number and tag, lowered as the block says; so the two can be derived from each other.
TEST(SoundNameEnum, EveryValueFollowsTheNamingRule) {
    std::set<std::string_view> clips;
    for (int value = 0; value < kSoundNameCount; ++value) {
        std::string name = Vornex::ExEnum::NameOf(static_cast<SoundNameEnum>(value));
        std::string_view clip = Clip(value);
        ASSERT_FALSE(clip.empty()) << value;
        // insert reports false for a clip already in the set, so two values sharing a clip fail
        // here even if both obey the rule.
        EXPECT_TRUE(clips.insert(clip).second) << "duplicate clip " << clip;
        std::string expected;
        if (value <= 145) {
            std::string prefix = value <= 116 ? "Se" : "Bgm";
            ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
            // What lies between the prefix and the last three digits. SePlayerAbility001 has 18
            // characters, so 18 - 2 - 3 = 13 give PlayerAbility. Lowering just its first letter
            // keeps the inner capital, as in se_playerAbility_001.
            std::string word = name.substr(prefix.size(), name.size() - prefix.size() - 3);
            word[0] = static_cast<char>(std::tolower(word[0]));
            for (char& c : prefix) c = static_cast<char>(std::tolower(c));
            expected = prefix + "_" + word + "_" + name.substr(name.size() - 3);
        } else {
            ASSERT_EQ(name.rfind("Cv", 0), 0u) << name;
            // Speaker, three-digit line number, tag; tags may end in digits (Atk1), so the
            // line number is the last run of three digits followed by a letter.
            std::size_t letter = 2;
            // Runs from the end and stops at the first digit that has two digits before it and a
            // letter after it. In Cv100111028Atk1 the closing 1 has nothing after it, so the 8
            // matches and letter points at A.
            for (std::size_t i = name.size(); i-- > 2;)
                if (std::isdigit(static_cast<unsigned char>(name[i])) && i + 1 < name.size() &&
                    std::isalpha(static_cast<unsigned char>(name[i + 1])) && i >= 4 &&
                    std::isdigit(static_cast<unsigned char>(name[i - 1])) &&
                    std::isdigit(static_cast<unsigned char>(name[i - 2]))) {
                    letter = i + 1;
                    break;
                }
            // The line number is cut at a fixed three digits, so a digit before it stays with the
            // speaker: CvIdol1014Rbus1 gives Idol1, 014 and Rbus1.
            std::string speaker = name.substr(2, letter - 3 - 2);
            std::string line = name.substr(letter - 3, 3);
            std::string tagText = name.substr(letter);
            for (char& c : speaker) c = static_cast<char>(std::tolower(c));
            for (char& c : tagText) c = static_cast<char>(std::tolower(c));
            expected = "cv_" + speaker + "_" + line + "_" + tagText;
        }
        EXPECT_EQ(clip, expected) << value << " " << name;
    }
}
