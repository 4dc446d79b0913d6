/*
 * Checks the game enumerations from three sides: the generated Is... predicates, the numbers and
 * names of the values, and the display labels. The predicate test is driven by the value-list
 * macros of the enumerations, while the last test compares the runtime entries with tables written
 * out by hand, so a mistake in a list cannot confirm itself. Between them, further tests pin
 * counts, parsing by name and the rules for item ids. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "framework/ext/ExEnum.h"
#include "game/shell/core/enums/CampaingType.h"
#include "game/shell/core/enums/CharacterElementType.h"
#include "game/shell/core/enums/CharacterGrowthType.h"
#include "game/shell/core/enums/CharacterRarityType.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/CharacterSortOrderType.h"
#include "game/shell/core/enums/CharacterTalkType.h"
#include "game/shell/core/enums/CharacterType.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/GameState.h"
#include "game/shell/core/enums/ItemCategoryType.h"
#include "game/shell/core/enums/ItemConsumptionType.h"
#include "game/shell/core/enums/ItemType.h"
#include "game/shell/core/enums/NewsType.h"
#include "game/shell/core/enums/PlayableDayofweekType.h"
#include "game/shell/core/enums/RecoverType.h"
#include "game/shell/core/enums/RelationType.h"
#include "game/shell/core/enums/ShorteningSalesType.h"
#include "game/shell/core/enums/TeamType.h"
#include "game/shell/core/enums/VoiceCategoryType.h"
#include "game/shell/core/enums/VoiceOpenType.h"

using namespace Tarvik;
using Vornex::ExEnum;

namespace {

// Every predicate of the list is true for its own value only: checked against each value of the
// enumeration and against a few numbers that are no value.
#define CHECK_PREDICATE_(name, value)                                         \
    for (auto e : ExEnum::ToList<EnumT>()) {                                  \
        EXPECT_EQ(Ext::Is##name(e), static_cast<int>(e) == (value)) << #name; \
    }                                                                         \
    for (int other : {-1, 0, 11, 99999}) {                                    \
        if (other != (value)) {                                               \
            EXPECT_FALSE(Ext::Is##name(static_cast<EnumT>(other))) << #name;  \
        }                                                                     \
    }

// Checks the size of an enumeration twice, as a list and as a set of numbers. The set drops
// repeats, so if two of 18 values shared a number the list would still hold 18 while the set held
// 17. The first check catches added or removed values, the second one catches clashes.
template <class T>
void ExpectDistinctValues(size_t expectedCount) {
    auto values = ExEnum::ToList<T>();
    std::set<int> distinct;
    // The cast to int makes the comparison one of numbers, whatever the underlying type of the
    // enumeration is.
    for (auto v : values) distinct.insert(static_cast<int>(v));
    EXPECT_EQ(values.size(), expectedCount);
    EXPECT_EQ(distinct.size(), expectedCount);
}

}  // namespace

// Runs the predicate check over whole enumerations. For TeamType, with Normal 1 and Arena 2,
// IsNormal must be true for 1, false for 2, and false for the probes -1, 0, 11 and 99999.
TEST(GameEnumerations, EachPredicateIsTrueForItsOwnValueOnly){
// Opens a block for one enumeration and names it EnumT and its predicate class Ext, the two names
// CHECK_PREDICATE_ expects to find. LIST then expands that check once for each listed value. The
// class name is pasted together, so an enumeration needs a matching ...Extensions class. The
// braces keep the aliases of one run from clashing with those of the next.
#define RUN_(Enum, LIST)              \
    {                                 \
        using EnumT = Enum;           \
        using Ext = Enum##Extensions; \
        LIST(CHECK_PREDICATE_)        \
    }
    // Each run expands to a complete block, so no semicolons are needed between them. A probe that
    // happens to be the value under test is skipped, as 0 is for None in CharacterRarityType and
    // 11 for Attack in VoiceCategoryType. The two sort enumerations are not run here; their labels
    // and numbers are checked further down.
    RUN_(CharacterElementType,
         TARVIK_CHARACTER_ELEMENT_TYPE_VALUES) RUN_(CharacterRarityType,
                                                    TARVIK_CHARACTER_RARITY_TYPE_VALUES)
        RUN_(CharacterGrowthType,
             TARVIK_CHARACTER_GROWTH_TYPE_VALUES) RUN_(CharacterType, TARVIK_CHARACTER_TYPE_VALUES)
            RUN_(CharacterTalkType, TARVIK_CHARACTER_TALK_TYPE_VALUES)
                RUN_(VoiceCategoryType, TARVIK_VOICE_CATEGORY_TYPE_VALUES)
                    RUN_(VoiceOpenType,
                         TARVIK_VOICE_OPEN_TYPE_VALUES) RUN_(GameState, TARVIK_GAME_STATE_VALUES)
                        RUN_(PlayableDayofweekType, TARVIK_PLAYABLE_DAYOFWEEK_TYPE_VALUES)
                            RUN_(NewsType,
                                 TARVIK_NEWS_TYPE_VALUES) RUN_(GameExplanationType,
                                                               TARVIK_GAME_EXPLANATION_TYPE_VALUES)
                                RUN_(RelationType,
                                     TARVIK_RELATION_TYPE_VALUES) RUN_(CampaingType,
                                                                       TARVIK_CAMPAING_TYPE_VALUES)
                                    RUN_(RecoverType, TARVIK_RECOVER_TYPE_VALUES)
                                        RUN_(TeamType, TARVIK_TEAM_TYPE_VALUES)
                                            RUN_(ShorteningSalesType,
                                                 TARVIK_SHORTENING_SALES_TYPE_VALUES)
                                                RUN_(ItemType, TARVIK_ITEM_TYPE_VALUES)
                                                    RUN_(ItemCategoryType,
                                                         TARVIK_ITEM_CATEGORY_TYPE_VALUES)
                                                        RUN_(ItemConsumptionType,
                                                             TARVIK_ITEM_CONSUMPTION_TYPE_VALUES)
#undef RUN_
}

// Spot checks on numbers that are easy to disturb, because they do not follow from counting up
// from the first value.
TEST(GameEnumerations, ValueCountsAndNumbersAreTheServers) {
    // These counts must be raised together with the tables in the last test when a value is added.
    ExpectDistinctValues<CharacterElementType>(18);
    ExpectDistinctValues<VoiceCategoryType>(17);
    ExpectDistinctValues<GameState>(12);
    ExpectDistinctValues<ItemType>(165);
    ExpectDistinctValues<ItemCategoryType>(9);

    // All and Bace sit far above the other elements, whose numbers end at 202. Code that loops
    // over a numeric range or sizes an array by the largest value would be caught out by them.
    EXPECT_EQ(static_cast<int>(CharacterElementType::All), 9999);
    EXPECT_EQ(static_cast<int>(CharacterElementType::Bace), 9998);
    EXPECT_EQ(static_cast<int>(CharacterElementType::DemonDestroyer), 104);
    EXPECT_EQ(static_cast<int>(GameState::TutorialFinish), 108);
    EXPECT_EQ(static_cast<int>(CharacterSortOrderType::Order), 2);
    EXPECT_EQ(static_cast<int>(CharacterSortCategoryType::Chara), 6);
    // Sunday is 7 here, not 0 as in the C library's tm_wday, so a weekday taken from there needs
    // converting first. None is 9, which leaves 8 unused.
    EXPECT_TRUE(PlayableDayofweekTypeExtensions::IsSunday(static_cast<PlayableDayofweekType>(7)));
    EXPECT_FALSE(PlayableDayofweekTypeExtensions::IsSunday(static_cast<PlayableDayofweekType>(0)));
    EXPECT_TRUE(PlayableDayofweekTypeExtensions::IsNone(static_cast<PlayableDayofweekType>(9)));
}

// Parsing takes the identifier exactly as declared, including the spelling Bace. A difference in
// case alone makes it throw instead of falling back to some default, so callers must be ready for
// the exception.
TEST(GameEnumerations, ElementNamesParseByExactValueName) {
    EXPECT_EQ(ExEnum::ToEnum<CharacterElementType>("RedBody"), CharacterElementType::RedBody);
    EXPECT_EQ(ExEnum::ToEnum<CharacterElementType>("LongNosedGoblin"),
              CharacterElementType::LongNosedGoblin);
    EXPECT_EQ(ExEnum::ToEnum<CharacterElementType>("Bace"), CharacterElementType::Bace);
    EXPECT_THROW(ExEnum::ToEnum<CharacterElementType>("redbody"), std::exception);
}

TEST(ItemTypeCatalogue, IdsFollowTheFamiliesAndThePacksAreDistinct) {
    // The neighbouring id 62207 is also a real item, so this pair shows that the predicate
    // compares the full number and not a range or a prefix.
    EXPECT_TRUE(ItemTypeExtensions::IsItem62208(static_cast<ItemType>(62208)));
    EXPECT_FALSE(ItemTypeExtensions::IsItem62208(static_cast<ItemType>(62207)));
    // 80102 belongs to Exp10000, while Exp itself is 80101. IsExp therefore answers for one single
    // item and cannot be used to ask whether an item is experience of any size.
    EXPECT_FALSE(ItemTypeExtensions::IsExp(static_cast<ItemType>(80102)));
    EXPECT_TRUE(ItemTypeExtensions::IsExp10000(static_cast<ItemType>(80102)));
    EXPECT_EQ(static_cast<int>(ItemType::StaminaDumpling), 30101);
    EXPECT_EQ(static_cast<int>(ItemType::PaidGem), 90102);
    EXPECT_EQ(static_cast<int>(ItemType::MaterialHighSunFire), 20906);

    // Counts the items named after their id, so that the name check inside the loop cannot pass
    // simply by matching nothing.
    int namedById = 0;
    // The argument serves to pick the enumeration whose entries are returned; the 0 it holds is
    // not an item id.
    for (auto& e : EnumEntries(ItemType{})) {
        int id = static_cast<int>(e.value);
        // Ids must have exactly five digits. The families are told apart by the leading digits, so
        // a shorter or longer id would fall outside the scheme.
        EXPECT_GE(id, 10000) << e.name;
        EXPECT_LE(id, 99999) << e.name;
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test. An entry such as Item50601 must then carry 50601 as its value, so a name
        // and number that drift apart are reported.
        if (e.name.rfind("Item", 0) == 0) {
            ++namedById;
            EXPECT_EQ(e.name, "Item" + std::to_string(id));
        }
        // Materials own the range from 20000 to 29999; MaterialHighSunFire, at 20906, is one of
        // them. A material numbered elsewhere fails here with its name in the message.
        if (e.name.rfind("Material", 0) == 0) {
            EXPECT_GE(id, 20000) << e.name;
            EXPECT_LE(id, 29999) << e.name;
        }
    }
    EXPECT_EQ(namedById, 81);
    // The list must start with the smallest id, 10101, and end with the largest, 90102. The order
    // in between is not checked.
    EXPECT_EQ(ExEnum::ToList<ItemType>().front(), ItemType::AmuletAutoFamiliar);
    EXPECT_EQ(ExEnum::ToList<ItemType>().back(), ItemType::PaidGem);

    EXPECT_TRUE(ItemCategoryTypeExtensions::IsGem(static_cast<ItemCategoryType>(9)));
    EXPECT_FALSE(ItemCategoryTypeExtensions::IsGem(static_cast<ItemCategoryType>(0)));
    EXPECT_TRUE(ItemConsumptionTypeExtensions::IsGachaTicket(ItemConsumptionType::GachaTicket));
}

// Labels are compared byte for byte, so the source and the labels must use the same text encoding.
TEST(GameEnumerationLabels, RaritySortKeyAndDirectionNames) {
    struct Row {
        CharacterRarityType type;
        const char* name;
    };
    // Each element spells out Row because a braced list in a range loop needs one common type to
    // be deduced. None and the unlisted number 5 both give "error!", so that text does not tell a
    // missing rarity from an invalid one.
    for (auto [type, name] :
         {Row{CharacterRarityType::None, "error!"}, Row{CharacterRarityType::Ex, "EX"},
          Row{CharacterRarityType::Rare, "レア"}, Row{CharacterRarityType::SuperRare, "激レア"},
          Row{CharacterRarityType::UltraRare, "超激レア"},
          Row{static_cast<CharacterRarityType>(5), "error!"}})
        EXPECT_EQ(ExCharacterRarityType::ToName(type), name);

    // The label for Level ends in a space and the others do not. Trimming it would fail here.
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Level), "Lv ");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Cost), "Cost");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::AddPoint), "+値");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Rarity), "レアリティ");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::GetOrder), "入手");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Chara), "キャラ");
    // An unknown sort key gives an empty label, unlike rarity, which answers "error!".
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(static_cast<CharacterSortCategoryType>(0)), "");

    EXPECT_EQ(ExCharacterSortOrderType::ToName(CharacterSortOrderType::DescendingOrder), "降順");
    // Order is the ascending direction, the counterpart of DescendingOrder, although its name does
    // not say so.
    EXPECT_EQ(ExCharacterSortOrderType::ToName(CharacterSortOrderType::Order), "昇順");
    EXPECT_EQ(ExCharacterSortOrderType::ToName(static_cast<CharacterSortOrderType>(3)), "");
}

// The names and numbers the server and the master data use, as they are listed for each
// enumeration.
template <class T>
void ExpectValues(const std::string& listed) {
    // Keyed by name, so the tables may list values in any order. Should a name be typed twice in a
    // table, the later number would win.
    std::map<std::string, int> expected;
    std::istringstream in(listed);
    std::string name;
    int value = 0;
    // Reads one pair at a time. From "RedBody 1, BlackBody 2" it takes RedBody and 1, and the
    // number stops at the comma. The loop ends when no further pair can be read, so an empty text
    // gives an empty map.
    while (in >> name >> value) {
        expected[name] = value;
        // Skips the comma and the space after it. If they stayed, the next name read would be the
        // comma itself, the number after it would fail to parse, and everything past the first
        // pair would be lost. After the last pair nothing is left to skip, and that pair is
        // already stored.
        in.ignore(2, ' ');
    }
    std::map<std::string, int> actual;
    for (auto& e : EnumEntries(T{})) actual[e.name] = static_cast<int>(e.value);
    // Comparing whole maps reports missing, extra, renamed and renumbered values in one go.
    EXPECT_EQ(actual, expected);
}

// The tables are adjacent string literals joined by the compiler, and some break in the middle of
// a pair, such as "God " followed by "8". The space before a closing quote is then part of the
// data: without it the name and number would merge and the reading would stop there.
TEST(GameEnumerations, NamesAndNumbersOfEveryValue) {
    ExpectValues<CharacterElementType>(
        "RedBody 1, BlackBody 2, GhostBody 3, SteelBody 4, Ogre 5, LongNosedGoblin 6, Fox 7, God "
        "8, Floating 9, Huge 10, Weapon 101, DarkWeapon 102, Diviner 103, DemonDestroyer 104, "
        "Artifact 201, Familiar 202, All 9999, Bace 9998");
    ExpectValues<CharacterRarityType>("None 0, Ex 1, Rare 2, SuperRare 3, UltraRare 4");
    ExpectValues<CharacterGrowthType>("Normal 1, Early 2, Late 3");
    ExpectValues<CharacterType>("Unit 1, Artifact 2, Familiar 3");
    ExpectValues<CharacterTalkType>(
        "Sally 1, Death 2, Skill 3, Debuff 4, Buff 5, Healing 6, Spell 7");
    // Voice categories and talk types share some names under different numbers: Sally is 7 here
    // and 1 above, Skill is 12 here and 3 above. A number from one must not be cast to the other.
    ExpectValues<VoiceCategoryType>(
        "FirstTime 1, Home 2, Strengthen 3, Forge 4, Join 5, BattleStart 6, Sally 7, Retreat 8, "
        "Victory 9, Defeat 10, Attack 11, Skill 12, KnockBack 13, Cafe 14, ArenaStart 15, "
        "ArenaVictory 16, ArenaDefeat 17");
    ExpectValues<VoiceOpenType>("DuringGame 1, ReleasedLibrary 2");
    // The ordinary states end at 3 and the tutorial begins at 100, with step n at 100 + n, so step
    // 7 is 107 and the finish follows at 108.
    ExpectValues<GameState>(
        "Normal 1, Battle 2, BattleResult 3, TutorialStart 100, TutorialStep1 101, TutorialStep2 "
        "102, TutorialStep3 103, TutorialStep4 104, TutorialStep5 105, TutorialStep6 106, "
        "TutorialStep7 107, TutorialFinish 108");
    ExpectValues<PlayableDayofweekType>(
        "Monday 1, Tuesday 2, Wednesday 3, Thursday 4, Friday 5, Saturday 6, Sunday 7, None 9");
    ExpectValues<NewsType>("Maintenance 1, Event 2, Issue 3");
    ExpectValues<GameExplanationType>("None 0, Home 1, QuestTop 2");
    ExpectValues<RelationType>("Character 1, Item 2, Scenario 3");
    ExpectValues<CharacterSortCategoryType>(
        "Level 1, Cost 2, AddPoint 3, Rarity 4, GetOrder 5, Chara 6");
    ExpectValues<CharacterSortOrderType>("DescendingOrder 1, Order 2");
    ExpectValues<CampaingType>("HalfConsumeStamina 1, DoubleExp 2");
    ExpectValues<RecoverType>("Item 1, Gem 2");
    ExpectValues<TeamType>("Normal 1, Arena 2");
    // The number is a position, not the amount in the name: Three is 2 and Six is 3.
    ExpectValues<ShorteningSalesType>("One 1, Three 2, Six 3");
    // Spellings such as Trasure are matched as declared, so renaming the value means changing this
    // table as well.
    ExpectValues<ItemCategoryType>(
        "Battle 1, ForgeMaterial 2, Consumption 3, Trasure 4, Spell 5, Symbol 6, IdleDress 7, "
        "Experience 8, Gem 9");
    ExpectValues<ItemConsumptionType>("RecoveryStamina 1, GachaTicket 2");
    // The leading digit groups the items: 1 for amulets, 2 for materials, 4 for ability fragments,
    // 8 for experience and 9 for gems. A new item needs an entry here and a higher total of 165
    // above, and if it is named after its id, a higher count of 81 too.
    ExpectValues<ItemType>(
        "AmuletAutoFamiliar 10101, AmuletSniper 10102, AmuletExperience 10201, "
        "AmuletTreasure 10202, MaterialLowLung 20101, MaterialMiddleLung 20102, "
        "MaterialHighLung 20103, MaterialLowSpleen 20104, MaterialMiddleSpleen 20105, "
        "MaterialHighSpleen 20106, MaterialLowHeart 20107, MaterialMiddleHeart 20108, "
        "MaterialHighHeart 20109, MaterialLowLiver 20110, MaterialMiddleLiver 20111, "
        "MaterialHighLiver 20112, MaterialLowKidney 20113, MaterialMiddleKidney 20114, "
        "MaterialHighKidney 20115, MaterialLowRedLod 20201, MaterialMiddleRedLod 20202, "
        "MaterialHighRedLod 20203, MaterialLowBrownLod 20204, "
        "MaterialMiddleBrownLod 20205, MaterialHighBrownLod 20206, "
        "MaterialLowWhiteLod 20207, MaterialMiddleWhiteLod 20208, "
        "MaterialHighWhiteLod 20209, MaterialLowWhiteIron 20301, "
        "MaterialMiddleWhiteIron 20302, MaterialHighWhiteIron 20303, "
        "MaterialLowRedIron 20304, MaterialMiddleRedIron 20305, "
        "MaterialHighRedIron 20306, MaterialLowGreenIron 20307, "
        "MaterialMiddleGreenIron 20308, MaterialHighGreenIron 20309, "
        "MaterialLowBlackIron 20310, MaterialMiddleBlackIron 20311, "
        "MaterialHighBlackIron 20312, MaterialLowBlueIron 20313, "
        "MaterialMiddleBlueIron 20314, MaterialHighBlueIron 20315, "
        "MaterialLowMoonFire 20901, MaterialMiddleMoonFire 20902, "
        "MaterialHighMoonFire 20903, MaterialLowSunFire 20904, "
        "MaterialMiddleSunFire 20905, MaterialHighSunFire 20906, StaminaDumpling 30101, "
        "RecoveryArenaPoint 30102, ShorteningSalesOne 30103, ShorteningSalesThree 30104, "
        "ShorteningSalesSix 30105, GachaTicketUnit 30201, GachaTicketTenUnit 30202, "
        "GachaTicketFamiliar 30203, GachaTicketEvent 30301, "
        "GachaTicketExchangeCharacter 30801, ArenaCoin 30901, "
        "PlayerAbilityFragmentLv1 40101, PlayerAbilityFragmentLv2 40102, "
        "PlayerAbilityFragmentLv3 40103, SpellLowDamage 50101, SpellMiddleDamage 50102, "
        "SpellHighDamage 50103, SpellKnockBack 50201, SpellStrengthLowAttack 50301, "
        "SpellStrengthMiddleAttack 50302, SpellStrengthHighAttack 50303, "
        "SpellLowHealing 50401, SpellMiddleHealing 50402, SpellHighHealing 50403, "
        "SpellLowMoveSpeed 50501, SpellMiddleMoveSpeed 50502, SpellHighMoveSpeed 50503, "
        "Item50601 50601, Item50701 50701, Item50801 50801, Item50901 50901, "
        "Item51001 51001, Item51002 51002, Item51003 51003, Item51101 51101, "
        "Item60101 60101, Item60201 60201, Item60202 60202, Item60203 60203, "
        "Item60211 60211, Item60212 60212, Item60213 60213, Item60221 60221, "
        "Item60222 60222, Item60223 60223, Item60231 60231, Item60232 60232, "
        "Item60233 60233, Item60241 60241, Item60242 60242, Item60243 60243, "
        "Item60251 60251, Item60252 60252, Item60253 60253, Item60261 60261, "
        "Item60262 60262, Item60263 60263, Item60271 60271, Item60272 60272, "
        "Item60273 60273, Item60281 60281, Item60282 60282, Item60283 60283, "
        "Item60291 60291, Item60292 60292, Item60293 60293, Item60301 60301, "
        "Item60302 60302, Item60303 60303, Item60801 60801, Item60802 60802, "
        "Item60803 60803, Item60811 60811, Item60812 60812, Item60813 60813, "
        "Item60821 60821, Item60822 60822, Item60823 60823, Item61201 61201, "
        "Item61211 61211, Item61241 61241, Item61261 61261, Item61701 61701, "
        "Item62201 62201, Item62202 62202, Item62203 62203, Item62204 62204, "
        "Item62205 62205, Item62206 62206, Item62207 62207, Item62208 62208, "
        "Item62301 62301, Item62302 62302, Item62303 62303, Item63401 63401, "
        "Item63402 63402, Item63403 63403, Item63501 63501, Item63502 63502, "
        "Item63503 63503, Item63504 63504, Item63505 63505, Item63506 63506, "
        "Item70100 70100, Item70101 70101, Item70102 70102, Item70103 70103, "
        "Item70104 70104, Exp 80101, Exp10000 80102, Exp50000 80103, Exp100000 80104, "
        "Exp500000 80105, Exp1000000 80106, FreeGem 90101, PaidGem 90102");
}
