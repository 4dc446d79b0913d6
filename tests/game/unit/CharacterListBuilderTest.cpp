// The lists of the unit screens: exclusions, per-view rows, the stored one-key sort, in-party
// first, and the candidates of a party slot.
#include <gtest/gtest.h>

#include "tests/game/unit/UnitTablesFixture.h"

namespace unit_test {
namespace {

using Ids = std::vector<std::int64_t>;
using Cat = CharacterSortCategoryType;
using Ord = CharacterSortOrderType;

// Checks the character lists by writing owned rows and per-view settings into the repositories,
// asking CharacterListBuilder for a list and comparing the group ids in it. SortBy and Filter save
// the settings of a view, and these are not passed to the builder, so a setting has to be saved
// before the list it should affect is built. A list comes back as an optional, and nullopt is a
// result of its own that the tests tell apart from a list with rows. The rows come from the
// helpers of UnitTables, where the first argument of AddOwned is the group id that the
// expectations name.
class CharacterLists : public UnitTables {
protected:
    // Plain ints are cast to the enums so that a test can also store keys outside the known ones,
    // such as category 7 or order 9.
    static void SortBy(UnitViewType view, int category, int order) {
        LocalUserSettingReository::UpdateSortAndSave(view, static_cast<Cat>(category),
                                                     static_cast<Ord>(order));
    }
    // The two vectors name what is left out, not what is shown: {1} and {5} hide rarity 1 and
    // style 5. A call without the last argument passes false for the in-party priority.
    static void Filter(UnitViewType view, std::vector<std::int32_t> rarities,
                       std::vector<std::int32_t> styles, bool inPartyFirst = false) {
        LocalUserSettingReository::UpdateFilterAndSave(view, std::move(rarities), std::move(styles),
                                                       inPartyFirst);
    }
    static std::optional<CharacterDataList> Units() {
        return CharacterListBuilder::ToSortCharacterDataByUnitViewType(UnitViewType::Weapon, true);
    }
    static std::optional<CharacterDataList> Familiars(bool withEvolved) {
        return CharacterListBuilder::ToSortCharacterDataByUnitViewType(
            UnitViewType::FamiliarAndArticat, withEvolved);
    }
};

TEST_F(CharacterLists, ExclusionsLeaveOutEitherRarityOrStyleOfTheirViewOnly) {
    AddMaster({.id = 1, .rarity = 1, .style = 1});                     // Ex
    AddMaster({.id = 2, .rarity = 2, .style = 5});                     // Healer
    AddMaster({.id = 3, .rarity = 3, .style = 2});                     // kept
    AddMaster({.id = 4, .type = kFamiliar, .rarity = 1, .style = 5});  // another view
    // Group id and master id are the same number here, so the expected ids can be read as masters.
    for (int i = 1; i <= 4; ++i) AddOwned(i, i, 10);
    Filter(UnitViewType::Weapon, {1}, {5});
    // Master 1 falls to its rarity and master 2 to its style, so one match is enough. Master 4
    // matches both but belongs to the other view, for which no filter was saved.
    EXPECT_EQ(GroupIds(Units()), Ids{3});
    EXPECT_EQ(GroupIds(Familiars(true)), Ids{4});

    Filter(UnitViewType::Weapon, {}, {});  // an empty filter shows everything
    SortBy(UnitViewType::Weapon, 5, 2);    // acquisition order, ascending
    EXPECT_EQ(GroupIds(Units()), (Ids{1, 2, 3}));
}

TEST_F(CharacterLists, EveryRarityLeftOutGivesNoListEvenAroundASlot) {
    AddMaster({.id = 1, .rarity = 2});
    AddMaster({.id = 2, .rarity = 4});
    auto slot = std::make_shared<CharacterData>(AddOwned(1, 1, 10));
    AddOwned(2, 2, 10);
    // The masters have rarities 2 and 4, so leaving out 1 to 4 covers both, and the result is
    // nullopt instead of an empty list.
    Filter(UnitViewType::Weapon, {1, 2, 3, 4}, {});
    EXPECT_EQ(Units(), std::nullopt);
    // The slot's own group 1 is not put back as a lone row once the filter has taken the list
    // away.
    EXPECT_EQ(CharacterListBuilder::ToSortCharacterDataAsUnitSelect(slot, UnitViewType::Weapon),
              std::nullopt);
    // Storage gives nullopt as well, although this test saves a filter for the Weapon view alone.
    EXPECT_EQ(CharacterListBuilder::ToSortCharacterDataByUnitViewType(UnitViewType::Storage, true),
              std::nullopt);
}

TEST_F(CharacterLists, SortsAreStableOnTheStoredKeyInBothDirections) {
    // group: (master, stored level, points, day); masters differ in cost and rarity.
    AddMaster({.id = 10, .rarity = 2, .cost = 5});
    AddMaster({.id = 11, .rarity = 4, .cost = 3});
    AddMaster({.id = 12, .rarity = 1, .cost = 9});
    AddOwned(1, 10, 20, 0, 3);
    AddOwned(2, 11, 30, 2, 1);
    AddOwned(3, 12, 20, 5, 2);
    AddOwned(4, 10, 5, 0, 4);
    struct Case {
        int category, order;
        Ids ids;
    };
    // Groups 1 to 4 have the levels 20, 30, 20 and 5. Descending gives 2, 1, 3, 4 and ascending 4,
    // 1, 3, 2: groups 1 and 3 tie at 20 and keep their order both ways, so one list is not the
    // other reversed. Category 2 follows cost (9, 5, 5, 3 gives 3, 1, 4, 2), and categories 3, 4
    // and 5 follow points, rarity and day.
    for (const Case& c :
         {Case{1, 1, {2, 1, 3, 4}}, Case{1, 2, {4, 1, 3, 2}}, Case{2, 1, {3, 1, 4, 2}},
          Case{3, 1, {3, 2, 1, 4}}, Case{4, 2, {3, 1, 4, 2}}, Case{5, 2, {2, 3, 1, 4}},
          Case{5, 1, {4, 1, 3, 2}}, Case{6, 2, {1, 4, 2, 3}},
          // out-of-range keys sort by rarity, any other order descends
          Case{0, 1, {2, 1, 4, 3}}, Case{7, 1, {2, 1, 4, 3}}, Case{1, 0, {2, 1, 3, 4}},
          Case{1, 9, {2, 1, 3, 4}}}) {
        SortBy(UnitViewType::Weapon, c.category, c.order);
        EXPECT_EQ(GroupIds(Units()), c.ids) << "category " << c.category << " order " << c.order;
    }
    // The stored level is the key, not a view's working level.
    auto list = *Units();
    // Group 2 is in front with the stored level 30. If the working level 1 were the key, it would
    // drop to the end and the list would be 1, 3, 4, 2.
    list.front()->SetLevel(1);
    SortBy(UnitViewType::Weapon, 1, 1);
    EXPECT_EQ(GroupIds(CharacterListBuilder::FilterCharacterData(UnitViewType::Weapon, list)),
              (Ids{2, 1, 3, 4}));
}

TEST_F(CharacterLists, InPartyFirstKeepsTheSortInsideBothGroups) {
    AddMaster({.id = 10});
    for (int i = 1; i <= 4; ++i) AddOwned(i, 10, i * 10);
    PutInParty(2);
    SortBy(UnitViewType::Weapon, 1, 1);
    EXPECT_EQ(GroupIds(Units()), (Ids{4, 3, 2, 1}));
    Filter(UnitViewType::Weapon, {}, {}, true);
    // Group 2 moves ahead of the others, which stay in descending level: 40, 30, 10.
    EXPECT_EQ(GroupIds(Units()), (Ids{2, 4, 3, 1}));
    // The priority is kept per view, so saving it for Weapon leaves the familiar view without it.
    EXPECT_FALSE(
        LocalUserSettingReository::Current().GetInPartyPriority(UnitViewType::FamiliarAndArticat));
}

TEST_F(CharacterLists, EvolvedFormsAreRowsOfTheirOwnOnlyWhenAskedFor) {
    AddMaster({.id = 500, .type = kArtifact, .rarity = 1});
    AddMaster({.id = 501, .type = kArtifact, .rarity = 1});
    AddEvolution(500, 501);
    AddOwned(1, 500, 9);
    AddOwned(2, 501, 1);
    // Group 2 is owned directly as the evolved master 501. It has a row when evolved forms are
    // asked for and none when they are not.
    EXPECT_EQ(GroupIds(Familiars(true)), (Ids{1, 2}));
    EXPECT_EQ(GroupIds(Familiars(false)), Ids{1});  // level 9: still the base form
    // Row 1001 is the character behind group 1. The level is raised in the repository, so the list
    // is built again to pick it up.
    UserCharacterRepository::UpdateById(Parse(R"({"id":1001,"level":10})").AsDict());
    auto shown = Familiars(false);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front()->MasterCharacterId(), 501);  // shown as the evolved form
    // Level 10 tells this row from group 2, which is also master 501 but stands at level 1.
    EXPECT_EQ(shown->front()->Level(), 10);
}

TEST_F(CharacterLists, SlotCandidatesDropTheSlotsCharacterAndForFamiliarsItsPerson) {
    AddCategory(7, "seven");
    AddCategory(8, "eight");
    AddCategory(9, "nine");
    AddMaster({.id = 30, .type = kFamiliar, .category = 7});
    AddMaster({.id = 31, .type = kFamiliar, .category = 7});
    AddMaster({.id = 32, .type = kFamiliar, .category = 8});
    AddMaster({.id = 33, .type = kFamiliar, .category = 70});  // no category row: it stays
    AddMaster({.id = 40, .type = kUnit, .category = 9});
    AddMaster({.id = 41, .type = kUnit, .category = 9});
    auto familiar = std::make_shared<CharacterData>(AddOwned(1, 30, 50));
    AddOwned(2, 30, 40);  // a copy of the slot's own character
    AddOwned(3, 31, 30);  // same person
    AddOwned(4, 32, 20);
    AddOwned(7, 33, 5);
    auto unit = std::make_shared<CharacterData>(AddOwned(5, 40, 10));
    AddOwned(6, 41, 60);  // same person as the unit: stays

    auto familiars = CharacterListBuilder::ToSortCharacterDataAsUnitSelect(
        familiar, UnitViewType::FamiliarAndArticat);
    ASSERT_TRUE(familiars);
    // Group 2 repeats master 30 and group 3 shares category 7 with the slot, so both go. Group 4
    // has category 8 and stays, as does group 7, and the slot's own group leads.
    EXPECT_EQ(GroupIds(familiars), (Ids{1, 4, 7}));
    EXPECT_EQ(familiars->front(), familiar);  // the caller's own instance

    auto units = CharacterListBuilder::ToSortCharacterDataAsUnitSelect(unit, UnitViewType::Weapon);
    // Units are not thinned out by category: group 6 stays, and with level 60 it still comes after
    // the slot's group at level 10.
    EXPECT_EQ(GroupIds(units), (Ids{5, 6}));

    // In-party first: the slot's character leads its own group.
    PutInParty(4);
    Filter(UnitViewType::FamiliarAndArticat, {}, {}, true);
    // Group 4 is in the party and goes to the front. Group 1 is not, so it leads just the
    // remaining rows, ahead of group 7.
    EXPECT_EQ(GroupIds(CharacterListBuilder::ToSortCharacterDataAsUnitSelect(
                  familiar, UnitViewType::FamiliarAndArticat)),
              (Ids{4, 1, 7}));
}

TEST_F(CharacterLists, AnEmptySlotListsInPartyCharactersFirstWhateverTheSetting) {
    AddMaster({.id = 10});
    for (int i = 1; i <= 3; ++i) AddOwned(i, 10, i * 10);
    PutInParty(1);
    auto list =
        CharacterListBuilder::ToSortCharacterDataAsUnitSelect(nullptr, UnitViewType::Weapon);
    // Descending level alone would give 3, 2, 1. Group 1 comes first although this test saves no
    // setting that asks for it.
    EXPECT_EQ(GroupIds(list), (Ids{1, 3, 2}));
}

}  // namespace
}  // namespace unit_test
