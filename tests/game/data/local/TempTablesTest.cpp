/*
 * Exercises four temporary tables: login bonuses with the dialog text built from them, the record
 * of a battle, notices filtered by their end date, and the storage sort setting. Login bonuses and
 * notices arrive as parsed JSON; the dialog text then joins the bonus rows with master bonuses,
 * rewards and items, which the test inserts first. The battle record is filled from a live soldier
 * controller instead, and refers to soldiers without owning them.
 */
#include "engine/core/Node.h"
#include "engine/json/JsonWriter.h"
#include "framework/battle/BattleManager.h"
#include "game/data/local/TempTables.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterLoginBonusRepository.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/home/NoticeData.h"
#include "tests/game/data/UserTablesFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using Vornex::DateTime;

class OneRunTables : public UserTables {};

TEST_F(OneRunTables, TheLoginBonusDialogNamesBothBonusesAndTheNextCumulativeDay) {
    auto bonuses = List(R"([{"id":1,"categoryId":1},{"id":2,"categoryId":2}])");
    for (auto& row : *bonuses) MasterLoginBonusRepository::Insert(*row.AsDict());
    MasterItemRepository::Insert(*Parse(R"({"id":30101,"name":"薬"})").AsDict());
    // A reward is found by bonus id and day number together. Bonus 2 has rewards on days 4 and 10,
    // bonus 1 has two on day 2. The last row names no master item, so its line in the dialog has
    // an empty name before the quantity.
    auto rewards = List(R"([
        {"id":1,"loginBonusId":2,"loginBonusNumber":4,"relationId":2,"relationMasterId":30101,
         "rewardQuantity":3},
        {"id":2,"loginBonusId":2,"loginBonusNumber":10,"relationId":2,"relationMasterId":30101,
         "rewardQuantity":1},
        {"id":3,"loginBonusId":1,"loginBonusNumber":2,"relationId":2,"relationMasterId":30101,
         "rewardQuantity":5},
        {"id":4,"loginBonusId":1,"loginBonusNumber":2,"relationId":9,"rewardQuantity":2}])");
    for (auto& row : *rewards) MasterLoginBonusRewardRepository::Insert(*row.AsDict());
    EXPECT_EQ(TempLoginBonusRepository::GetDialogMessage(), "");

    TempLoginBonusRepository::InsertFromJsonObject(
        Parse(R"({"userLoginBonus":[{"id":5,"loginBonusId":1,"position":2}]})"));
    EXPECT_EQ(TempLoginBonusRepository::GetDialogMessage(),
              "\n恒常ログインボーナス　2日目\n薬 × 5\n × 2\n");
    EXPECT_EQ(MasterLoginBonusRewardRepository::FindAllByTempLoginBonusEntity(
                  *TempLoginBonusRepository::FindById(5))
                  ->size(),
              2u);

    TempLoginBonusRepository::InsertFromJsonObject(
        Parse(R"({"userLoginBonus":[{"id":6,"loginBonusId":2,"position":4},
                                    {"id":7,"loginBonusId":2,"position":7}]})"));
    // Bonus 2 was inserted later but is printed first. Its day comes from row 6 (position 4), not
    // row 7, and the closing line names the next reward day above 4, which is 10.
    EXPECT_EQ(TempLoginBonusRepository::GetDialogMessage(),
              "通算ログインボーナス　4日目\n薬 × 3\n次の通算ログインボーナスは10日目です\n"
              "\n恒常ログインボーナス　2日目\n薬 × 5\n × 2\n");
    // A day with no reward rows lists none.
    EXPECT_FALSE(MasterLoginBonusRewardRepository::FindAllByTempLoginBonusEntity(
        *TempLoginBonusRepository::FindById(7)));
}

TEST_F(OneRunTables, TheBattleRecordHoldsTheStandingEnemiesWithoutGates) {
    auto* manager = engine::Node::Create("BattleManager")->AddComponent<Vornex::BattleManager>();
    auto add = [manager](const std::string& name, const std::vector<std::string>& tags) {
        auto* soldier = engine::Node::Create(name)->AddComponent<Vornex::Soldier>();
        soldier->SetTags(tags, {});
        soldier->SetHp(10);
        manager->AddSoldier(soldier, engine::Vector3::Zero(), engine::Vector3::One());
        return soldier;
    };
    // Tags decide who is recorded: a soldier tagged Enemy is kept unless it is also tagged
    // EnemyBase, and the Player side is left out. The extra Boss tag changes nothing.
    add("EnemyBase", {"Enemy", "EnemyBase"});
    auto* first = add("first", {"Enemy"});
    add("unit", {"Player"});
    add("PlayerBase", {"Player", "PlayerBase"});
    auto* boss = add("boss", {"Enemy", "Boss"});

    auto row = TempUserBattleRepository::Record(40, 3, 12.5f, manager->GetSoldierController());
    EXPECT_EQ(row->PlayerBaseHp(), 40);
    EXPECT_EQ(row->EnemyBaseHp(), 3);
    EXPECT_FLOAT_EQ(row->ElapsedTime(), 12.5f);
    auto kept = row->EnemySoldierList();
    ASSERT_EQ(kept.size(), 2u);
    // The list keeps the order in which the soldiers were added.
    EXPECT_EQ(kept[0].Get(), first);
    EXPECT_EQ(kept[1].Get(), boss);

    // The record does not keep a soldier alive, nor point at one the battle destroyed.
    engine::DestroyImmediate(first->GetNode());
    // The entry itself notices that the soldier is gone, so even a list taken before the
    // destruction reads null here. Code that walks such a list has to test each Get().
    EXPECT_EQ(kept[0].Get(), nullptr);
    auto again = TempUserBattleRepository::Record(40, 0, 13.f, manager->GetSoldierController());
    EXPECT_EQ(again, row);  // one row, written again
    EXPECT_EQ(TempUserBattleRepository::Count(), 1);
    // The earlier row pointer shows the new contents, because the second Record rewrote that same
    // row. The destroyed soldier is left out rather than listed as a null entry.
    ASSERT_EQ(row->EnemySoldierList().size(), 1u);
    EXPECT_EQ(row->EnemySoldierList()[0].Get(), boss);
    engine::DestroyImmediate(manager->GetNode());
}

TEST_F(OneRunTables, NoticesLoginBonusesAndStorageSort) {
    // The clock stands exactly on the end of notice 1, half a day before the end of notice 2 and
    // after the end of notice 3, which puts the boundary case under test.
    Vornex::ServerTime::Initialize(DateTime::Parse("2026/12/27 12:00:00"));
    TempNoticeRepository::Insert(List(R"([
        {"id":1,"kind":2,"url":"a","endDate":"2026/12/27 12:00:00"},
        {"id":2,"kind":2,"url":"b","endDate":"2026/12/28 00:00:00"},
        {"id":3,"kind":1,"endDate":"2026/12/26 00:00:00"}])"));
    auto valid = TempNoticeRepository::FindAllValid();
    ASSERT_TRUE(valid);
    EXPECT_EQ(valid->size(), 2u);  // the end moment itself counts
    // NoticeData wants an end later than now, so notice 1 drops out here although FindAllValid
    // returned it.
    auto views = NoticeData::FindAllByNewsType(NewsType::Event);
    ASSERT_EQ(views.size(), 1u);  // but not for the notice screen
    EXPECT_EQ(views[0].Notice()->Id(), 2);
    EXPECT_TRUE(NoticeData::FindAllByNewsType(NewsType::Issue).empty());
    // The row stores just the tail "a"; WebSiteUrl puts the site's news path in front of it.
    EXPECT_EQ(TempNoticeRepository::FindById(1)->WebSiteUrl(),
              "https://www.tarvik-game.example/news/a");

    TempLoginBonusRepository::InsertFromJsonObject(
        Parse(R"({"userLoginBonus":[{"id":5,"loginBonusId":1,"position":4,"userId":9}]})"));
    TempLoginBonusRepository::InsertFromJsonObject(
        Parse(R"({"userLoginBonus":[{"id":6,"loginBonusId":2,"position":1}]})"));
    // An empty list adds nothing and leaves the rows from earlier calls in place.
    TempLoginBonusRepository::InsertFromJsonObject(Parse(R"({"userLoginBonus":[]})"));
    EXPECT_EQ(TempLoginBonusRepository::Count(), 2);
    // The row with the highest id wins (6, at position 1), not the one with the highest position.
    EXPECT_EQ(TempLoginBonusRepository::FindMaxById()->Position(), 1);
    // One bad element rejects the whole batch: 3 is not an object, and row 7 is not kept although
    // it is well formed and comes first.
    EXPECT_THROW(
        TempLoginBonusRepository::InsertFromJsonObject(Parse(R"({"userLoginBonus":[{"id":7},3]})")),
        Vornex::RowRejectedError);
    EXPECT_EQ(TempLoginBonusRepository::Count(), 2);

    // SetSortType changes an existing row and does not create one, so Initialize has to come
    // first.
    TempStorageSettingRepository::SetSortType(CharacterSortCategoryType::Level,
                                              CharacterSortOrderType::Order);  // no row
    EXPECT_EQ(TempStorageSettingRepository::Count(), 0);
    TempStorageSettingRepository::Initialize();
    TempStorageSettingRepository::SetSortType(CharacterSortCategoryType::Level,
                                              CharacterSortOrderType::Order);
    // A second Initialize adds no second row, and the category reads GetOrder again instead of
    // Level.
    TempStorageSettingRepository::Initialize();
    ASSERT_EQ(TempStorageSettingRepository::Count(), 1);
    EXPECT_EQ(TempStorageSettingRepository::FirstOrNull()->GetSortCategory(),
              CharacterSortCategoryType::GetOrder);
}

}  // namespace
}  // namespace tables_test
