/*
 * Checks the texts, flags, joins and totals that the account, character, item and purchase tables
 * derive from their rows. Each test puts rows built from JSON or a dictionary into static
 * repositories and reads them back through the finders. The repositories are shared state, and
 * several tests start by expecting empty tables, so no rows may be left over from an earlier test.
 * Joins to master tables are checked both with and without the master row. Where saving matters,
 * the file is compared with the rows in memory.
 */
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;

class AccountRow : public UserTables {
protected:
    // Builds a row that belongs to no table: keys missing from the JSON keep the entity's
    // defaults, and the repository knows nothing of it until a test passes it to Insert.
    static UserBasicInfoRepository::EntityPtr Row(const std::string& json) {
        UserBasicInfoEntity row;
        row.SetField(Parse(json).AsDict());
        return std::make_shared<UserBasicInfoEntity>(row);
    }
};

TEST_F(AccountRow, DerivedTexts) {
    struct Case {
        const char* birthday;
        const char* shown;
    };
    // Month and day lose their leading zeros, so 0101 reads 1月1日. Text that is empty, not numeric,
    // partly numeric or signed gives an empty string instead of an error.
    for (auto c : std::initializer_list<Case>{{"0101", "1月1日"},
                                              {"1231", "12月31日"},
                                              {"1224", "12月24日"},
                                              {"", ""},
                                              {"abc", ""},
                                              {"12x", ""},
                                              {"-5", ""}}) {
        // The raw literal ends with the quote that opens the value, and the last piece closes it:
        // 0101 becomes {"birthday":"0101"}.
        auto row = Row(std::string(R"({"birthday":")") + c.birthday + "\"}");
        EXPECT_EQ(row->BirthDayToString(), c.shown) << c.birthday;
    }
    EXPECT_EQ(Row(R"({})")->BirthDayToString(), "");  // no birthday at all
    // Just 1 gives the male text; 2 and the unset value 0 share the other one.
    EXPECT_EQ(Row(R"({"sex":1})")->SexToString(), "男性");
    EXPECT_EQ(Row(R"({"sex":2})")->SexToString(), "女性");
    EXPECT_EQ(Row(R"({"sex":0})")->SexToString(), "女性");
    EXPECT_EQ(Row(R"({"stamina":12,"maxStamina":40})")->StaminaToString(), "12/40");
    EXPECT_TRUE(Row(R"({"stamina":40,"maxStamina":40})")->IsMaxStamina());
    EXPECT_FALSE(Row(R"({"ageGroup":0})")->EnableAgeGroup());
    EXPECT_TRUE(Row(R"({"ageGroup":3})")->EnableAgeGroup());
    // The states sit on both sides of the tutorial range: 100 and 108 are inside, 99 and 109
    // outside. State 0 is a new user and not yet in the tutorial.
    for (auto [state, tutorial] : std::initializer_list<std::pair<int, bool>>{
             {0, false}, {99, false}, {100, true}, {108, true}, {109, false}}) {
        auto row = Row("{\"gameState\":" + std::to_string(state) + "}");
        EXPECT_EQ(row->IsTutorialState(), tutorial) << state;
        EXPECT_EQ(row->IsNewUser(), state == 0) << state;
    }
}

TEST_F(AccountRow, CurrentRowIsTheLastEnabledOne) {
    // With no row there is no current user, and the ID text shrinks to its bare prefix.
    EXPECT_EQ(UserBasicInfoRepository::GetCurrentUser(), nullptr);
    EXPECT_EQ(UserBasicInfoRepository::CustomerIdToString(), "ID:");
    // A disabled row does not become the current user. The two rows after it leave out the enable
    // key and do count, so a missing key means enabled.
    UserBasicInfoRepository::Insert(Row(R"({"id":1,"customerId":"A1","enable":false})"));
    EXPECT_EQ(UserBasicInfoRepository::GetCurrentUser(), nullptr);
    UserBasicInfoRepository::Insert(Row(R"({"id":2,"customerId":"B2"})"));
    UserBasicInfoRepository::Insert(Row(R"({"id":3,"customerId":"C3"})"));
    // The two lookups differ in direction: the current user is the last enabled row, 3, while
    // FirstOrNull gives 2, the first one after the disabled row 1.
    EXPECT_EQ(UserBasicInfoRepository::GetCurrentUser()->Id(), 3);
    EXPECT_EQ(UserBasicInfoRepository::FirstOrNull()->Id(), 2);
    EXPECT_EQ(UserBasicInfoRepository::CustomerIdToString(), "ID:C3");
    EXPECT_EQ(UserBasicInfoRepository::FindByCustomerId(std::string("B2"))->Id(), 2);
    // A list finder with no match returns nullopt here, not an empty list.
    EXPECT_EQ(UserBasicInfoRepository::FindAllByRank(99), std::nullopt);
}

TEST_F(AccountRow, DateColumnsParseTheirTextOnceAndTheFavouriteJoins) {
    auto row = Row(R"({"lastRecoveredTime":"2026/12/24 10:00:00","favoriteCharaId":7})");
    EXPECT_EQ(row->LastRecoveredTime(), Vornex::DateTime::Parse("2026/12/24 10:00:00"));
    // Equal addresses show that the getter returns a reference to a value kept in the row, not a
    // fresh parse for each call.
    EXPECT_EQ(&row->LastRecoveredTime(), &row->LastRecoveredTime());
    // A date column that was never set reads as MinValue.
    EXPECT_EQ(row->LastLoginDate(), Vornex::DateTime::MinValue());
    // The join is looked up at the time of the call: it gives null before the master row exists,
    // and the same row object finds it afterwards.
    EXPECT_EQ(row->MasterFavoriteCharacter(), nullptr);
    MasterCharacterRepository::UpdateById(Parse(R"({"id":7,"name":"Ria"})").AsDict());
    EXPECT_EQ(row->MasterFavoriteCharacter()->Name(), "Ria");
}

TEST_F(AccountRow, UpdateStaminaHandsTheRowToTheClock) {
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026/12/27 09:00:00"));
    UserBasicInfoRepository::UpdateStamina();  // no row: nothing
    EXPECT_EQ(StaminaManager::Current().Stamina(), 0);

    // The clock starts at 50 of 50, so the 30 expected below can have come from nowhere but the
    // row.
    StaminaManager::UpdateMaxStamina(50);
    StaminaManager::UpdateStamina(50);  // a full clock
    UserBasicInfoRepository::Insert(
        Row(R"({"id":1,"stamina":30,"maxStamina":50,"lastRecoveredTime":"2026/12/27 08:30:00"})"));
    UserBasicInfoRepository::UpdateStamina();
    EXPECT_EQ(StaminaManager::Current().Stamina(), 30);
    // The start is the row's own 08:30, not the server time of 09:00 set above.
    EXPECT_EQ(StaminaManager::Current().RecoveryStart(),
              Vornex::DateTime::Parse("2026/12/27 08:30:00"));
}

// Adds nothing to the fixture; it gives the character tests a group name of their own.
class Characters : public UserTables {};

TEST_F(Characters, LevelTextsJoinsAndLists) {
    UserCharacterRepository::UpdateById(
        Parse(R"({"id":1,"level":12,"additionalPoint":0})").AsDict());
    UserCharacterRepository::UpdateById(
        Parse(R"({"id":2,"level":30,"additionalPoint":3})").AsDict());
    auto plain = UserCharacterRepository::FindById(1);
    auto bonus = UserCharacterRepository::FindById(2);
    // Without additional points the text is the bare level; with them, LevelToString adds a
    // coloured bonus.
    EXPECT_EQ(plain->LevelToString(), "12");
    EXPECT_EQ(bonus->LevelToString(), "30<color=#009944FF>+3</color>");
    EXPECT_EQ(plain->NextLevelToString(), "13");
    // Each of these texts raises one number and leaves out the colour tag: level 30 with 3 points
    // gives 31+3 for the next level and 30+4 for the next point.
    EXPECT_EQ(bonus->NextLevelToString(), "31+3");
    EXPECT_EQ(bonus->NextAddtionalPointToString(), "30+4");

    EXPECT_EQ(UserCharacterGroupRepository::FindAllUnit(), std::nullopt);
    EXPECT_EQ(CharacterData::FindAllOwned(), std::nullopt);
    // Master 100 has type 1, rarity 2 and category 5; master 200 has type 3 and rarity 0. Groups
    // 10 and 11 point at them, while group 12 points at 999, which has no master row.
    MasterCharacterRepository::UpdateById(
        Parse(R"({"id":100,"rarityId":2,"typeId":1,"characterCategoryId":5})").AsDict());
    MasterCharacterRepository::UpdateById(Parse(R"({"id":200,"rarityId":0,"typeId":3})").AsDict());
    UserCharacterGroupRepository::UpdateById(
        Parse(R"({"id":10,"userCharacterId":2,"characterId":100})").AsDict());
    UserCharacterGroupRepository::UpdateById(
        Parse(R"({"id":11,"userCharacterId":1,"characterId":200})").AsDict());
    UserCharacterGroupRepository::UpdateById(
        Parse(R"({"id":12,"userCharacterId":1,"characterId":999})").AsDict());  // no master

    auto group = UserCharacterGroupRepository::FindById(10);
    EXPECT_TRUE(group->IsLevelMax());  // rarity 2 at level 30
    // FindById hands out the stored row, so this changes the table itself. The group reads the
    // level through userCharacterId at each call, and its answer flips as the level drops from 30
    // to 29.
    UserCharacterRepository::FindById(2)->SetField(Parse(R"({"level":29})").AsDict());
    EXPECT_FALSE(group->IsLevelMax());
    EXPECT_FALSE(UserCharacterGroupRepository::FindById(11)->IsLevelMax());  // rarity 0
    EXPECT_FALSE(UserCharacterGroupRepository::FindById(12)->IsLevelMax());  // no master
    EXPECT_EQ(UserCharacterGroupRepository::FindById(12)->MasterCharacterCategoryId(), 0);
    // Type 1 puts group 10 among the units and type 3 puts group 11 among familiars and artifacts,
    // though not in the artifact list. Group 12 has no master and falls out of both.
    EXPECT_EQ(UserCharacterGroupRepository::FindAllUnit()->size(), 1u);
    EXPECT_EQ(UserCharacterGroupRepository::FindAllFamiliarAndArtifact()->size(), 1u);
    EXPECT_EQ(UserCharacterGroupRepository::FindAllArtifact(), std::nullopt);
    EXPECT_EQ(UserCharacterGroupRepository::FindAllByCharacterCategoryId(5)->front()->Id(), 10);

    auto data = CharacterData::Of(*group);
    EXPECT_EQ(data.UserCharacterGroup(), group);
    // Level 29 is the value set above; the 3 additional points survived because SetField touches
    // just the keys it is given.
    EXPECT_EQ(data.Level(), 29);
    EXPECT_EQ(data.AdditionalPoint(), 3);
    // The owned list keeps group 12 too, so a missing master row does not drop a character here.
    EXPECT_EQ(CharacterData::FindAllOwned()->size(), 3u);

    UserStorageRepository::UpdateById(Parse(R"({"id":1,"characterId":100})").AsDict());
    UserStorageRepository::UpdateById(Parse(R"({"id":2,"characterId":555})").AsDict());
    // A storage row names a master character, and the user's character is reached through the
    // group holding it: 100 leads to group 10 and from there to user character 2. No group holds
    // 555.
    EXPECT_TRUE(UserStorageRepository::FindById(1)->IsHeldCharachter());
    EXPECT_EQ(UserStorageRepository::FindById(1)->UserCharacter()->Id(), 2);
    EXPECT_FALSE(UserStorageRepository::FindById(2)->IsHeldCharachter());
    EXPECT_EQ(UserStorageRepository::FindById(2)->UserCharacter(), nullptr);
}

TEST_F(Characters, DeleteAndSaveByIdSavesEvenForAnUnknownId) {
    UserStorageRepository::UpdateById(Parse(R"({"id":1,"characterId":100})").AsDict());
    UserStorageRepository::DeleteAndSaveById(42);
    // Nothing was deleted, yet the file now exists and matches the rows, so the save does not
    // depend on a hit.
    EXPECT_EQ(FileJson<UserStorageRepository>(), RowsJson<UserStorageRepository>());
    UserStorageRepository::DeleteAndSaveById(1);
    // Deleting the last row leaves a file with an empty list, not a missing file.
    EXPECT_EQ(FileJson<UserStorageRepository>(), R"({"data":[]})");
    EXPECT_FALSE(UserStorageRepository::HasNewBatch());
}

class Items : public UserTables {
protected:
    // The first argument is the row's key and the second the kind of item; a repeated key would
    // update the earlier row.
    static void Hold(std::int64_t id, std::int64_t itemId, std::int64_t quantity) {
        engine::JsonDict row{{"id", id}, {"itemId", itemId}, {"quantity", quantity}};
        UserItemRepository::UpdateById(row);
    }
    // Keeps the order of the rows, so comparing the result checks a finder's order as well as its
    // content.
    static std::vector<std::int64_t> ItemIds(const UserItemRepository::RowList& rows) {
        std::vector<std::int64_t> ids;
        for (auto& row : rows) ids.push_back(row->ItemId());
        return ids;
    }
};

TEST_F(Items, ListsFollowTheIdRangesAtTheirBounds) {
    std::int64_t n = 0;
    // The ids lie at the edges of the ranges and are out of order. Every row gets the next key, so
    // table order is the order written here.
    for (std::int64_t itemId :
         {50000, 40102, 30000, 29999, 20000, 19999, 10000, 9999, 60000, 69999, 70000, 50101, 49999})
        Hold(++n, itemId, 1);
    // Use items are 10000 to 19999 and 30000 to 49999: 9999, 20000, 29999 and 50000 stay out. This
    // finder keeps table order; the next one sorts by item id.
    EXPECT_EQ(ItemIds(UserItemRepository::FindAllUseItem()),
              (std::vector<std::int64_t>{40102, 30000, 19999, 10000, 49999}));
    EXPECT_EQ(ItemIds(UserItemRepository::FindAllUseItemSortedById()),
              (std::vector<std::int64_t>{10000, 19999, 30000, 40102, 49999}));
    EXPECT_EQ(ItemIds(UserItemRepository::FindAllForgeItemSortedById()),
              (std::vector<std::int64_t>{20000, 29999}));
    EXPECT_EQ(ItemIds(UserItemRepository::FindAllPlayerAbilityFragment()),
              (std::vector<std::int64_t>{40102, 49999}));
    EXPECT_EQ(ItemIds(UserItemRepository::FindAllSymbol()),
              (std::vector<std::int64_t>{60000, 69999}));
    EXPECT_EQ(UserItemRepository::GetAllPlayerAbilityFragmentCount(), 2);
}

TEST_F(Items, GemsTicketsSpellsAndTheExperiencePool) {
    EXPECT_EQ(UserItemRepository::TotalGem(), 0);
    EXPECT_EQ(UserItemRepository::FreeGemToString(), "0");
    EXPECT_EQ(UserItemRepository::PaidGemToString(), "0");
    // The finders differ when nothing matches: symbols give an empty list, spells give nullopt, so
    // callers must treat them differently.
    EXPECT_TRUE(UserItemRepository::FindAllSymbol().empty());
    EXPECT_EQ(UserItemRepository::FindAllSpell(), std::nullopt);
    UserItemRepository::UpdateExperience(500);  // no pool row: nothing
    EXPECT_EQ(UserItemRepository::Count(), 0);

    Hold(1, 90101, 150);
    EXPECT_EQ(UserItemRepository::TotalGem(), 150);
    Hold(2, 90102, 1234567);
    EXPECT_EQ(UserItemRepository::PaidGemToString(), "1,234,567");
    EXPECT_TRUE(UserItemRepository::IsHeldTotalGem());
    Hold(3, 30203, 4);
    // The count is the quantity held, 4, not the number of rows.
    EXPECT_EQ(UserItemRepository::GetGachaTicketFamiliarCount(), 4);
    EXPECT_EQ(UserItemRepository::GetGachaTicketUnitCount(), 0);
    Hold(4, 80101, 900);
    // The amount replaces the pool and is not added: 900 becomes 120, not 1020.
    UserItemRepository::UpdateExperience(120);
    EXPECT_EQ(UserItemRepository::FindExperience()->Quantity(), 120);
    EXPECT_FALSE(FileExists<UserItemRepository>());  // memory only

    Hold(5, 50101, 1);
    Hold(6, 50102, 1);  // no master row: skipped
    MasterItemRepository::UpdateById(Parse(R"({"id":50101,"categoryId":5})").AsDict());
    // A spell is recognised by the category of its master row, so 50102 stays out though its id is
    // next to 50101.
    EXPECT_EQ(ItemIds(*UserItemRepository::FindAllSpell()), (std::vector<std::int64_t>{50101}));
    EXPECT_EQ(UserItemRepository::FindAllDress(), std::nullopt);
}

TEST_F(Items, PurchaseTextsAndCounts) {
    // The arguments are paid and free gems before the purchase, then paid and free after it; the
    // totals are sums, 100 + 50 = 150 and 600 + 50 = 650.
    EXPECT_EQ(UserItemRepository::PurchasedConfirmMessage(100, 50, 600, 50),
              "幻金石を購入しました\n\n所持幻金石：150個\n（有償：100個\u3000無償：50個）\n\n"
              "購入後の所持幻金石：650個\n（有償：600個\u3000無償：50個）\n");
    UserItemShopRepository::UpdateById(
        Parse(R"({"id":1,"itemShopId":7,"purchaseQuantity":1})").AsDict());
    UserItemShopRepository::UpdateById(
        Parse(R"({"id":2,"itemShopId":7,"purchaseQuantity":2})").AsDict());
    // Quantities add up over all rows of one shop item, 1 + 2 = 3; an item never bought gives 0.
    EXPECT_EQ(UserItemShopRepository::GetPurchasedQty(7), 3);
    EXPECT_EQ(UserItemShopRepository::GetPurchasedQty(8), 0);
    EXPECT_EQ(UserPurchaseRepository::GetTotalPrice(), 0);
    UserPurchaseRepository::UpdateById(Parse(R"({"id":1,"price":120})").AsDict());
    UserPurchaseRepository::UpdateById(Parse(R"({"id":2,"price":480})").AsDict());
    EXPECT_EQ(UserPurchaseRepository::GetTotalPrice(), 600);
}

}  // namespace
}  // namespace tables_test
