/*
 * Checks the game's enumerations against their numbers, names, predicates and display labels. The
 * value lists are macros that take another macro: RUN_ names an enumeration and its extension
 * class, then hands CHECK_PREDICATE_ to the list, which applies it to its name and value pairs.
 * The remaining tests pin chosen numbers, parse names, walk the item catalogue and compare label
 * texts. Many of them cast raw integers, so numbers that are not defined values get tried too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/ext/ExEnum.h"
#include "game/shell/CampaingType.h"
#include "game/shell/CharacterElementType.h"
#include "game/shell/CharacterGrowthType.h"
#include "game/shell/CharacterRarityType.h"
#include "game/shell/CharacterSortCategoryType.h"
#include "game/shell/CharacterSortOrderType.h"
#include "game/shell/CharacterTalkType.h"
#include "game/shell/CharacterType.h"
#include "game/shell/GameExplanationType.h"
#include "game/shell/GameState.h"
#include "game/shell/ItemCategoryType.h"
#include "game/shell/ItemConsumptionType.h"
#include "game/shell/ItemType.h"
#include "game/shell/NewsType.h"
#include "game/shell/PlayableDayofweekType.h"
#include "game/shell/RecoverType.h"
#include "game/shell/RelationType.h"
#include "game/shell/ShorteningSalesType.h"
#include "game/shell/TeamType.h"
#include "game/shell/VoiceCategoryType.h"
#include "game/shell/VoiceOpenType.h"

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

// Compares the list's length and the number of different integers in it, because either alone can
// miss an error. A list numbered 1, 2, 2 has length 3 but only 2 distinct values, so a repeated
// number fails the second check.
template <class T>
void ExpectDistinctValues(size_t expectedCount) {
    auto values = ExEnum::ToList<T>();
    std::set<int> distinct;
    // The cast to int lets scoped enumerations go into one plain set and compares them by number,
    // not by name.
    for (auto v : values) distinct.insert(static_cast<int>(v));
    EXPECT_EQ(values.size(), expectedCount);
    EXPECT_EQ(distinct.size(), expectedCount);
}

}  // namespace

// Predicates are tried against the whole value list and then against -1, 0, 11 and 99999. One of
// those four is skipped when it is the predicate's own number, so a predicate for 0 is not
// expected to be false at 0.
TEST(GameEnumerations, EachPredicateIsTrueForItsOwnValueOnly){
// EnumT and Ext are the names CHECK_PREDICATE_ reads, so they have to be set before the list
// expands. The braces keep them local, which lets the next run define them again. The extension
// class is found by pasting "Extensions" onto the enumeration's name.
#define RUN_(Enum, LIST)              \
    {                                 \
        using EnumT = Enum;           \
        using Ext = Enum##Extensions; \
        LIST(CHECK_PREDICATE_)        \
    }
    // Each run is a complete block, so no semicolons are needed between them. A new enumeration
    // joins with its own RUN_ and the list macro that holds its values.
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

TEST(GameEnumerations, ValueCountsAndNumbersAreTheServers) {
    // Adding or removing an enumerator changes these totals, so the number here has to move with
    // it.
    ExpectDistinctValues<CharacterElementType>(18);
    ExpectDistinctValues<VoiceCategoryType>(17);
    ExpectDistinctValues<GameState>(12);
    ExpectDistinctValues<ItemType>(165);
    ExpectDistinctValues<ItemCategoryType>(9);

    // Numbers are written out because the values are not consecutive: 18 element types include
    // 104, 9998 and 9999, so a position in the list says nothing about the number.
    EXPECT_EQ(static_cast<int>(CharacterElementType::All), 9999);
    EXPECT_EQ(static_cast<int>(CharacterElementType::Bace), 9998);
    EXPECT_EQ(static_cast<int>(CharacterElementType::DemonDestroyer), 104);
    EXPECT_EQ(static_cast<int>(GameState::TutorialFinish), 108);
    EXPECT_EQ(static_cast<int>(CharacterSortOrderType::Order), 2);
    EXPECT_EQ(static_cast<int>(CharacterSortCategoryType::Chara), 6);
    // Sunday is 7 here and 0 is not Sunday, unlike the C library's tm_wday, where Sunday is 0. A
    // weekday from there cannot simply be cast.
    EXPECT_TRUE(PlayableDayofweekTypeExtensions::IsSunday(static_cast<PlayableDayofweekType>(7)));
    EXPECT_FALSE(PlayableDayofweekTypeExtensions::IsSunday(static_cast<PlayableDayofweekType>(0)));
    EXPECT_TRUE(PlayableDayofweekTypeExtensions::IsNone(static_cast<PlayableDayofweekType>(9)));
}

TEST(GameEnumerations, ElementNamesParseByExactValueName) {
    // Parsing goes by the enumerator's exact spelling, as the next lines show for "Bace".
    EXPECT_EQ(ExEnum::ToEnum<CharacterElementType>("RedBody"), CharacterElementType::RedBody);
    EXPECT_EQ(ExEnum::ToEnum<CharacterElementType>("LongNosedGoblin"),
              CharacterElementType::LongNosedGoblin);
    EXPECT_EQ(ExEnum::ToEnum<CharacterElementType>("Bace"), CharacterElementType::Bace);
    // A name that differs only in case is refused with an exception and does not fall back to a
    // default value.
    EXPECT_THROW(ExEnum::ToEnum<CharacterElementType>("redbody"), std::exception);
}

TEST(ItemTypeCatalogue, IdsFollowTheFamiliesAndThePacksAreDistinct) {
    // The neighbouring number 62207 must fail, so the predicate compares the whole id and not a
    // range or family.
    EXPECT_TRUE(ItemTypeExtensions::IsItem62208(static_cast<ItemType>(62208)));
    EXPECT_FALSE(ItemTypeExtensions::IsItem62208(static_cast<ItemType>(62207)));
    // 80102 belongs to Exp10000 alone; the shorter name Exp must not match it just because the
    // names begin alike.
    EXPECT_FALSE(ItemTypeExtensions::IsExp(static_cast<ItemType>(80102)));
    EXPECT_TRUE(ItemTypeExtensions::IsExp10000(static_cast<ItemType>(80102)));
    EXPECT_EQ(static_cast<int>(ItemType::StaminaDumpling), 30101);
    EXPECT_EQ(static_cast<int>(ItemType::PaidGem), 90102);
    EXPECT_EQ(static_cast<int>(ItemType::MaterialHighSunFire), 20906);

    int namedById = 0;
    // The argument only selects the enumeration: its number is 0, below the smallest id the loop
    // accepts.
    for (auto& e : EnumEntries(ItemType{})) {
        int id = static_cast<int>(e.value);
        // Both bounds together require an id of exactly five digits.
        EXPECT_GE(id, 10000) << e.name;
        EXPECT_LE(id, 99999) << e.name;
        // rfind with position 0 can match only at the start, so this is a prefix test. Entries
        // that pass must carry their own id in the name: Item62208 has to be 62208.
        if (e.name.rfind("Item", 0) == 0) {
            ++namedById;
            EXPECT_EQ(e.name, "Item" + std::to_string(id));
        }
        // Names starting with "Material" must lie in the 20000s, as MaterialHighSunFire does with
        // 20906.
        if (e.name.rfind("Material", 0) == 0) {
            EXPECT_GE(id, 20000) << e.name;
            EXPECT_LE(id, 29999) << e.name;
        }
    }
    // Of the 165 item types 81 are named by id. The count also shows that the prefix branch really
    // ran, since the loop would pass unnoticed if it matched nothing.
    EXPECT_EQ(namedById, 81);
    // The first and last entries pin the order of the list, which the counts and the set of
    // numbers do not cover.
    EXPECT_EQ(ExEnum::ToList<ItemType>().front(), ItemType::AmuletAutoFamiliar);
    EXPECT_EQ(ExEnum::ToList<ItemType>().back(), ItemType::PaidGem);

    EXPECT_TRUE(ItemCategoryTypeExtensions::IsGem(static_cast<ItemCategoryType>(9)));
    EXPECT_FALSE(ItemCategoryTypeExtensions::IsGem(static_cast<ItemCategoryType>(0)));
    EXPECT_TRUE(ItemConsumptionTypeExtensions::IsGachaTicket(ItemConsumptionType::GachaTicket));
}

TEST(GameEnumerationLabels, RaritySortKeyAndDirectionNames) {
    struct Row {
        CharacterRarityType type;
        const char* name;
    };
    // None and the undefined number 5 both give "error!", so that text does not tell the two
    // apart.
    for (auto [type, name] :
         {Row{CharacterRarityType::None, "error!"}, Row{CharacterRarityType::Ex, "EX"},
          Row{CharacterRarityType::Rare, "レア"}, Row{CharacterRarityType::SuperRare, "激レア"},
          Row{CharacterRarityType::UltraRare, "超激レア"},
          Row{static_cast<CharacterRarityType>(5), "error!"}})
        EXPECT_EQ(ExCharacterRarityType::ToName(type), name);

    // The trailing space is part of the label.
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Level), "Lv ");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Cost), "Cost");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::AddPoint), "+値");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Rarity), "レアリティ");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::GetOrder), "入手");
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(CharacterSortCategoryType::Chara), "キャラ");
    // An undefined sort category gives an empty text, unlike the rarity names above, which give
    // "error!".
    EXPECT_EQ(ExCharacterSortCategoryType::ToName(static_cast<CharacterSortCategoryType>(0)), "");

    EXPECT_EQ(ExCharacterSortOrderType::ToName(CharacterSortOrderType::DescendingOrder), "降順");
    // Order carries the label for ascending, the counterpart of DescendingOrder; 3 lies past it
    // and gives an empty text.
    EXPECT_EQ(ExCharacterSortOrderType::ToName(CharacterSortOrderType::Order), "昇順");
    EXPECT_EQ(ExCharacterSortOrderType::ToName(static_cast<CharacterSortOrderType>(3)), "");
}
