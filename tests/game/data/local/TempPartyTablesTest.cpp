/*
 * Exercises the account's party rows and the temporary copies that are edited in their place:
 * reading slots, seeding, editing, change detection, discarding and the join to a master spell.
 * The fixture gives every test the same four account rows, of which three count as open. Tests of
 * the copies call Seed first, then fetch an entity from the temporary repository and edit it
 * directly. Those edits show up in the repository's IsChanged and ToPartyList, so the entity
 * handed out is the stored row and not a detached copy.
 */
#include "engine/json/JsonWriter.h"
#include "game/data/local/TempTables.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using Vornex::DateTime;

class Parties : public UserTables {
protected:
    Parties() {
        UserBasicInfoRepository::UpdateById(Parse(R"({"id":1,"partyCount":3})").AsDict());
        for (int n = 1; n <= 4; ++n) {
            // Row n gets id 100 + n, the zero-based number n - 1 and group 10 * n in its first
            // slot: n = 2 gives id 102, number 1, group 20. With partyCount at 3, the row with id
            // 104 and group 40 exists but is not open.
            engine::JsonDict row{{"id", 100 + n},
                                 {"partyNumber", n - 1},
                                 {"name", "Party " + std::to_string(n)},
                                 {"position1CharacterGroupId", 10 * n}};
            UserPartyNormalRepository::UpdateById(row);
        }
    }
};

TEST_F(Parties, SlotsAndMembership) {
    auto party = UserPartyNormalRepository::FindById(101);
    EXPECT_TRUE(party->IsEmpty());  // a filled slot reads as true
    UserPartyNormalEntity blank;
    EXPECT_FALSE(blank.IsEmpty());
    // Empty slots hold 0, and ExistInParty gives 0 no special treatment, so a blank party
    // "contains" group 0.
    EXPECT_TRUE(blank.ExistInParty(0));
    UserPartyNormalEntity seventh;
    seventh.SetField(Parse(R"({"position7CharacterGroupId":5})").AsDict());
    EXPECT_TRUE(seventh.IsEmpty());
    // Positions count from 0 while the columns count from 1, so position 6 reads
    // position7CharacterGroupId. Positions outside 0 to 9 give 0 instead of throwing.
    EXPECT_EQ(seventh.FindCharacterGroupIdByPosition(6), 5);
    EXPECT_EQ(seventh.FindCharacterGroupIdByPosition(10), 0);
    EXPECT_EQ(seventh.FindCharacterGroupIdByPosition(-1), 0);
    EXPECT_EQ(seventh.UserCharacterGroup(6), nullptr);  // no such group
    EXPECT_EQ(blank.PartyCharacterGroupList().size(), 10u);
    EXPECT_TRUE(UserPartyNormalRepository::ExistInAllParty(40));  // beyond partyCount
    EXPECT_FALSE(UserPartyNormalRepository::ExistInAllParty(41));
}

TEST_F(Parties, SeedIsTheFirstOpenPartiesInTheirFileForm) {
    auto seed = UserPartyNormalRepository::ToListObjectInUserPartyNormal();
    ASSERT_EQ(seed->size(), 3u);
    std::vector<std::string> keys;
    for (auto& [key, _] : *(*seed)[0].AsDict()) keys.push_back(key);
    // Vectors compare in order, so a key that moves fails the test just like one that is missing.
    // Columns the fixture never set, such as userId and spellId, are written too.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "id", "userId", "partyNumber", "spellId", "position1CharacterGroupId",
                        "position2CharacterGroupId", "position3CharacterGroupId",
                        "position4CharacterGroupId", "position5CharacterGroupId",
                        "position6CharacterGroupId", "position7CharacterGroupId",
                        "position8CharacterGroupId", "position9CharacterGroupId",
                        "position10CharacterGroupId", "name", "enable"}));
    // The list is limited by the rows that exist as well as by partyCount: 9 open parties over 4
    // rows give 4.
    UserBasicInfoRepository::FindById(1)->SetField(Parse(R"({"partyCount":9})").AsDict());
    EXPECT_EQ(UserPartyNormalRepository::ToListObjectInUserPartyNormal()->size(), 4u);
}

TEST_F(Parties, TheCopyComparesWithTheRowsItWasSeededFrom) {
    // Four account rows, three open: an untouched copy is unchanged.
    TempUserPartyNormalRepository::Seed();
    TempUserPartyNormalRepository::SetPartyNumber(1);
    EXPECT_EQ(TempUserPartyNormalRepository::Count(), 3);
    EXPECT_FALSE(TempUserPartyNormalRepository::IsChanged());

    auto selected = TempUserPartyNormalRepository::SelectedParty();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Id(), 102);
    selected->UpdateUserCharacterGroupByPosition(77, 4);
    selected->UpdateUserCharacterGroupByPosition(88, 10);  // ignored
    EXPECT_TRUE(TempUserPartyNormalRepository::IsChanged());
    // Putting the seeded 0 back makes the copy unchanged again: IsChanged goes by the values held,
    // and does not just remember that an edit took place.
    selected->UpdateUserCharacterGroupByPosition(0, 4);
    EXPECT_FALSE(TempUserPartyNormalRepository::IsChanged());

    selected->UpdateName("Renamed");
    selected->UpdateSpellId(50101);
    auto list = TempUserPartyNormalRepository::ToPartyList();
    ASSERT_EQ(list.size(), 3u);
    engine::JsonWriter writer(false);
    // All ten slots are written, with 0 for the empty ones, and the party number stays zero-based.
    writer.Value(list[1]);
    EXPECT_EQ(
        writer.Take(),
        R"({"PartyNumber":1,"CharacterGroupIds":[20,0,0,0,0,0,0,0,0,0],"Name":"Renamed","SpellId":50101})");

    // Discard drops the new name and spell together with the selection, so the party number reads
    // 0 again and not 1.
    TempUserPartyNormalRepository::Discard();
    EXPECT_FALSE(TempUserPartyNormalRepository::IsChanged());
    EXPECT_EQ(TempUserPartyNormalRepository::PartyNumber(), 0);
    EXPECT_EQ(TempUserPartyNormalRepository::FindByPartyNumber(9), nullptr);
}

TEST_F(Parties, DuplicateCategoryClearsOnlyTheFirstSlot) {
    MasterCharacterRepository::UpdateById(Parse(R"({"id":1,"characterCategoryId":8})").AsDict());
    MasterCharacterRepository::UpdateById(Parse(R"({"id":2,"characterCategoryId":8})").AsDict());
    for (int g = 1; g <= 3; ++g) {
        // Groups 1 and 2 belong to character 1 and group 3 to character 2, so group 3 can match
        // the other two only through category 8, which both characters share.
        engine::JsonDict row{{"id", g}, {"characterId", g == 3 ? 2 : 1}};
        UserCharacterGroupRepository::UpdateById(row);
    }
    TempUserPartyNormalRepository::Seed();
    auto party = TempUserPartyNormalRepository::FindByPartyNumber(0);
    party->DeleteAllUserCharacterGroup();
    party->UpdateUserCharacterGroupByPosition(1, 2);
    party->UpdateUserCharacterGroupByPosition(2, 5);
    // Group 3 is in no slot itself. Its category matches position 2 (group 1) and position 5
    // (group 2); the first match is cleared and group 2 stays.
    party->DeleteDuplicationCharacterGroup(3);
    EXPECT_EQ(party->CharacterGroupIds(),
              (std::vector<std::int64_t>{0, 0, 0, 0, 0, 2, 0, 0, 0, 0}));
}

TEST_F(Parties, BothPartyRowsJoinTheirMasterSpell) {
    MasterSpellRepository::Insert(*Parse(R"({"id":7})").AsDict());
    UserPartyNormalRepository::UpdateById(Parse(R"({"id":101,"spellId":7})").AsDict());
    UserPartyNormalRepository::UpdateById(Parse(R"({"id":102,"spellId":8})").AsDict());
    EXPECT_EQ(UserPartyNormalRepository::FindById(101)->MasterSpell()->Id(), 7);
    EXPECT_EQ(UserPartyNormalRepository::FindById(102)->MasterSpell(), nullptr);  // no row
    EXPECT_EQ(UserPartyNormalRepository::FindById(103)->MasterSpell(), nullptr);  // spell 0

    TempUserPartyNormalRepository::Seed();
    auto copy = TempUserPartyNormalRepository::FindById(101);
    EXPECT_EQ(copy->MasterSpell()->Id(), 7);
    // The join follows the spell id the copy holds now, while the account row keeps 7 and still
    // finds its spell.
    copy->UpdateSpellId(8);
    EXPECT_EQ(copy->MasterSpell(), nullptr);
    EXPECT_EQ(UserPartyNormalRepository::FindById(101)->MasterSpell()->Id(), 7);
}

}  // namespace
}  // namespace tables_test
