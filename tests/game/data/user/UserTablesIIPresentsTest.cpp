/*
 * Checks the present box in two parts: the sorted, capped lists behind the two tabs, and the limit
 * test that decides whether a present's items still fit. Both tests fill the user tables through a
 * reply. The lists then come from PresentboxData, while quantities and limits are asked of the
 * present rows, which look up the item tables.
 */
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/master/MasterItemRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/home/present/PresentboxData.h"
#include "tests/game/data/user/UserTablesIIFixture.h"

namespace tables_test {
namespace {

using namespace Tarvik;
using namespace tables_ii;

// Adds nothing to its base; it gives these tests a suite name of their own.
class Presents : public TablesII {};

TEST_F(Presents, TheTwoTabsSortAndCap) {
    Vornex::ServerTime::Initialize(Vornex::DateTime::Parse("2026-05-01 12:00:00"));
    std::string rows;
    // All 301 rows share one expiry date, so the date can't order them. Inserting from the largest
    // id down shows that the ascending result is sorted and not just insertion order.
    for (int id = 301; id >= 1; --id)  // receivable, inserted largest id first
        rows += "{\"id\":" + std::to_string(id) + ",\"expireDate\":\"2027-01-01 00:00:00\"},";
    // 150 rows, ids 1000 to 1149, inserted in ascending order. The history runs from the newest id
    // down and stops at 100 rows, so it ends at 1149 - 99 = 1050.
    for (int id = 1000; id < 1150; ++id)  // received, some long expired
        rows += "{\"id\":" + std::to_string(id) +
                ",\"isReceived\":true,\"expireDate\":\"2020-01-01 00:00:00\"},";
    // Drops the comma after the last row, which JSON does not allow.
    rows.pop_back();
    ApplyAndSettle("{\"userPresentBox\":[" + rows + "]}", {"userPresentBox"});

    // The repository gives all 301 rows; the cap of 300 belongs to PresentboxData and cuts off the
    // largest id, 301.
    EXPECT_EQ(Tarvik::UserPresentBoxRepository::FindAllReceivable()->size(), 301u);
    auto list = Tarvik::PresentboxData::FindAllReceivable();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 300u);
    EXPECT_EQ(list->front()->UserPresentBox()->Id(), 1);
    EXPECT_EQ(list->back()->UserPresentBox()->Id(), 300);
    auto history = Tarvik::PresentboxData::FindAllHasReceived();
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 100u);
    EXPECT_EQ(history->front()->UserPresentBox()->Id(), 1149);
    EXPECT_EQ(history->back()->UserPresentBox()->Id(), 1050);

    Tarvik::UserPresentBoxRepository::DeleteAll();
    // With no rows the result is null, not an empty list, so callers must test it before use.
    EXPECT_FALSE(Tarvik::PresentboxData::FindAllReceivable());
    EXPECT_FALSE(Tarvik::PresentboxData::FindAllHasReceived());
}

TEST_F(Presents, ExperiencePacksCountTheirTrueQuantityAgainstTheLimit) {
    // Items 80103 and 80106 get no master row here: the experience packs are measured against the
    // limit and stock of item 80101.
    Tarvik::MasterItemRepository::Insert(
        *Parse(R"({"id":80101,"limitCount":9000000000})").AsDict());
    Tarvik::MasterItemRepository::Insert(*Parse(R"({"id":20001,"limitCount":10})").AsDict());
    // Three million-packs times a large count overflow 32 bits.
    ApplyAndSettle(R"({"userPresentBox":[{"id":1,"relationId":2,"relationMasterId":80106,
                                          "quantity":3000},
                                         {"id":2,"relationId":2,"relationMasterId":80103,
                                          "quantity":3},
                                         {"id":3,"relationId":2,"relationMasterId":20001,
                                          "quantity":4},
                                         {"id":4,"relationId":2,"relationMasterId":55555,
                                          "quantity":4},
                                         {"id":5,"relationId":3,"quantity":1}],
                       "userItem":[{"id":1,"itemId":80101,"quantity":8999850000},
                                   {"id":2,"itemId":20001,"quantity":6}]})",
                   {"userPresentBox", "userItem"});
    auto present = [](std::int64_t id) { return Tarvik::UserPresentBoxRepository::FindById(id); };
    // 3000 packs of 1,000,000 make 3,000,000,000, above the signed 32-bit maximum of
    // 2,147,483,647. Present 2 holds 3 packs of 50,000, and an ordinary item counts as its plain
    // quantity.
    EXPECT_EQ(present(1)->GetTrueItemQuantity(), std::int64_t{3000} * 1000000);
    EXPECT_EQ(present(2)->GetTrueItemQuantity(), 150000);
    EXPECT_EQ(present(3)->GetTrueItemQuantity(), 4);
    // 8,999,850,000 held plus 3,000,000,000 passes the limit of 9,000,000,000, while present 2
    // adds 150,000 and lands exactly on it.
    EXPECT_TRUE(present(1)->HasLimitReached());
    EXPECT_FALSE(present(2)->HasLimitReached());  // exactly at the limit
    // One point more than the stock above: 8,999,850,001 + 150,000 = 9,000,000,001, one over the
    // limit.
    Tarvik::UserItemRepository::UpdateExperience(8999850001);
    EXPECT_TRUE(present(2)->HasLimitReached());
    EXPECT_FALSE(present(3)->HasLimitReached());  // 6 + 4 == 10
    EXPECT_FALSE(present(4)->HasLimitReached());  // no master row: never blocks
    EXPECT_FALSE(present(5)->HasLimitReached());  // scenarios have no limit
}

}  // namespace
}  // namespace tables_test
