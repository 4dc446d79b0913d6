/*
 * Checks lookups over master tables that are filled from small JSON lists: the maximum level of a
 * rarity, the row a relation type and id point to, and the texts of an item row on screen. The
 * repositories are used through static calls, so their rows outlive a single test, and the fixture
 * empties the four tables before each one. Each test then inserts just the rows it needs and
 * compares the answers, including those for absent or unusable data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/json/Json.h"
#include "game/data/master/GetItemData.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterRelation.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/shell/core/enums/CharacterRarityType.h"
#include "game/shell/core/enums/RelationType.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

namespace {

class MasterLookups : public ::testing::Test {
protected:
    // Members are built before this body runs, so the runtime already exists when the tables are
    // emptied.
    MasterLookups() {
        MasterGameConstantRepository::DeleteAll();
        MasterCharacterRepository::DeleteAll();
        MasterItemRepository::DeleteAll();
        MasterScenarioRepository::DeleteAll();
    }
    // The text must be a JSON array at its top level, since the parsed value is taken as a list of
    // rows.
    static engine::JsonListPtr Rows(const char* json) { return engine::Json::Parse(json).AsList(); }

    tarvik_test::TestRuntime rt;
};

TEST_F(MasterLookups, MaxLevelReadsTheRaritysGameConstant) {
    // Row 3 holds the number 60 while the others hold texts such as "50"; both forms must give the
    // same kind of result.
    MasterGameConstantRepository::Insert(Rows(R"([
        {"id":1,"key":"MaximumExLevel","value":"40"},
        {"id":2,"key":"MaximumRareLevel","value":"50"},
        {"id":3,"key":"MaximumSuperRareLevel","value":60},
        {"id":4,"key":"MaximumUltraRareLevel","value":"70"}])"));
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::Ex), 40);
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::Rare), 50);
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::SuperRare), 60);
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::UltraRare), 70);
    // None and the value 9, which names no rarity here, give 0 rather than an error.
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::None), 0);
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(static_cast<CharacterRarityType>(9)), 0);
}

TEST_F(MasterLookups, AConstantThatIsNoNumberOrMissingIsZero) {
    MasterGameConstantRepository::Insert(Rows(R"([
        {"id":1,"key":"MaximumExLevel","value":"forty"},
        {"id":2,"key":"MaximumRareLevel","value":null}])"));
    // A text that is no number ("forty") and a null both read as 0.
    EXPECT_EQ(MasterGameConstantRepository::MaximumExLevel(), 0);
    EXPECT_EQ(MasterGameConstantRepository::MaximumRareLevel(), 0);
    // Here the row itself is absent, which also gives 0.
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::UltraRare), 0);
    // None reads no constant, so a table without any is no error.
    MasterGameConstantRepository::DeleteAll();
    EXPECT_EQ(MasterGameConstantRepository::MaximumLevel(CharacterRarityType::None), 0);
}

TEST_F(MasterLookups, RelationMasterFindsTheRowOfItsTypesTable) {
    MasterCharacterRepository::Insert(Rows(R"([{"id":101,"name":"chara","rarityId":3}])"));
    // Id 101 exists in all three tables, so only the relation type can decide which row comes
    // back; 90101 exists among the items alone.
    MasterItemRepository::Insert(Rows(R"([{"id":101,"name":"item"},{"id":90101,"name":"gem"}])"));
    MasterScenarioRepository::Insert(Rows(R"([{"id":101,"name":"story"}])"));

    auto character = MasterRelation::RelationMaster(RelationType::Character, 101);
    auto item = MasterRelation::RelationMaster(RelationType::Item, 101);
    auto scenario = MasterRelation::RelationMaster(RelationType::Scenario, 101);
    ASSERT_TRUE(character && item && scenario);
    // These compare the returned pointers, so the lookup must hand out the very row that the
    // table's own finder gives, not an equal copy.
    EXPECT_EQ(character, MasterCharacterRepository::FindById(101));
    EXPECT_EQ(item, MasterItemRepository::FindById(101));
    EXPECT_EQ(scenario, MasterScenarioRepository::FindById(101));
    EXPECT_EQ(MasterCharacterRepository::FindById(101)->RarityId(), CharacterRarityType::SuperRare);

    // The id is known to the item table only, so a character lookup must end in null and not fall
    // through to another table.
    EXPECT_EQ(MasterRelation::RelationMaster(RelationType::Character, 90101), nullptr);
    EXPECT_EQ(MasterRelation::RelationMaster(RelationType::Item, 90101),
              MasterItemRepository::FindById(90101));
    // None of these numbers selects a table, so the result is null although every table filled
    // here has a row 101.
    for (int type : {0, 4, -1})
        EXPECT_EQ(MasterRelation::RelationMaster(static_cast<RelationType>(type), 101), nullptr)
            << type;
}

TEST_F(MasterLookups, GetItemDataFromAMasterItemShowsItsIconAndName) {
    MasterItemRepository::Insert(Rows(R"([{"id":80101,"name":"経験値"},{"id":5,"name":""}])"));
    // The icon name is built from the id, 80101 giving "co_icon_item_80101", and the quantity is
    // printed without digit grouping.
    GetItemData row(*MasterItemRepository::FindById(80101), 1200);
    EXPECT_EQ(row.ItemImage(), "co_icon_item_80101");
    EXPECT_EQ(row.Title(), "経験値");
    EXPECT_EQ(row.Quantity(), 1200);
    EXPECT_EQ(row.TitleAndQuantity(), "経験値 × 1200");
    // An empty name and a zero quantity are still joined by the separator, leaving its leading
    // space.
    EXPECT_EQ(GetItemData(*MasterItemRepository::FindById(5), 0).TitleAndQuantity(), " × 0");
}

}  // namespace
