/*
 * Checks when dated rows count as open, and which gachas the open list shows. The first test puts
 * the same rows into five tables and moves the server clock across the window, because the tables
 * treat their bounds differently. The second keeps the clock still and changes the player's
 * step-up records instead, so the list shrinks as gachas are used up. Both rely on the server
 * clock being set before each group of questions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/master/MasterGachaRepository.h"
#include "game/data/master/MasterGachaSetupRepository.h"
#include "game/data/master/MasterGachaStepupRepository.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/master/MasterHomeBannerRepository.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/master/MasterTipsRepository.h"
#include "game/data/user/UserGachaRepository.h"
#include "tests/game/data/master/MasterTablesIIFixture.h"

using namespace Tarvik;
using namespace master_test;
using namespace master_tables_ii;

namespace {

// Every window from 10:00 to 12:00 on 2026-12-27, asked at both bounds and inside; a row whose
// bound is no date is never inside.
TEST_F(MasterTablesII, EachWindowAtBothBoundsAndWithADateThatIsNoDate) {
    // Row 2 has a full window, row 3 has a start that cannot be read as a date, and row 4 has no
    // end.
    const char* rows =
        R"([{"id":2,"startDate":"2026/12/27 10:00:00","endDate":"2026/12/27 12:00:00"},
                          {"id":3,"startDate":"soon","endDate":"2026/12/27 12:00:00"},
                          {"id":4,"startDate":"2026/12/27 10:00:00"}])";
    Fill<MasterGachaRepository>(rows);
    Fill<MasterItemShopRepository>(rows);
    Fill<MasterGemShopRepository>(rows);
    Fill<MasterHomeBannerRepository>(rows);
    Fill<MasterTipsRepository>(rows);
    // Holds one table's way of asking whether a row is inside, with the answers expected at the
    // start, in the middle and at the end.
    struct Case {
        const char* table;
        std::function<bool(std::int64_t)> inside;
        bool atStart, inMiddle, atEnd;
    };
    // The bounds differ by table: gacha and gem shop take the start but not the end, item shop and
    // tips take both, and the banner takes neither. One shared comparison for all of them would
    // break some of these rows.
    const std::vector<Case> cases{
        {"gacha", [](auto id) { return MasterGachaRepository::FindById(id)->IsOpen(); }, true, true,
         false},
        {"item shop",
         [](auto id) { return MasterItemShopRepository::FindById(id)->IsWithinSaleDates(); }, true,
         true, true},
        {"gem shop",
         [](auto id) { return MasterGemShopRepository::FindById(id)->IsWithinSalePeriod(); }, true,
         true, false},
        {"banner",
         [](auto id) {
             // The clock is read when the function is called, not when the table of cases is
             // built, so each later clock change is seen.
             return MasterHomeBannerRepository::FindById(id)->InWindowAt(Vornex::ServerTime::Now());
         },
         false, true, false},
        {"tips", [](auto id) { return MasterTipsRepository::FindById(id)->IsOpen(); }, true, true,
         true},
    };
    for (auto& c : cases) {
        // One second before the start, where no table may be open yet.
        SetServerNow(2026, 12, 27, 9, 59, 59);
        EXPECT_FALSE(c.inside(2)) << c.table;
        SetServerNow(2026, 12, 27, 10);
        EXPECT_EQ(c.inside(2), c.atStart) << c.table;
        EXPECT_FALSE(c.inside(3)) << c.table;
        EXPECT_FALSE(c.inside(4)) << c.table;
        SetServerNow(2026, 12, 27, 11);
        EXPECT_EQ(c.inside(2), c.inMiddle) << c.table;
        // At 11:00 the end of row 3 is still ahead, so only its unreadable start can keep it out.
        EXPECT_FALSE(c.inside(3)) << c.table;
        SetServerNow(2026, 12, 27, 12);
        EXPECT_EQ(c.inside(2), c.atEnd) << c.table;
        // One second past the end closes even the tables that include the end.
        SetServerNow(2026, 12, 27, 12, 0, 1);
        EXPECT_FALSE(c.inside(2)) << c.table;
    }
}

TEST_F(MasterTablesII, OpenGachasLeaveOutTheTutorialsAndFinishedStepUps) {
    // Gachas 5 and 7 are of type 4, the ones that step-up records affect. Gacha 8 starts only in
    // 2027.
    Fill<MasterGachaRepository>(R"([
        {"id":1,"type":2,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":5,"type":4,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":6,"type":2,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":7,"type":4,"startDate":"2026/01/01 00:00:00","endDate":"2027/01/01 00:00:00"},
        {"id":8,"type":2,"startDate":"2027/01/01 00:00:00","endDate":"2027/02/01 00:00:00"}])");
    // The steps are stored out of order, so the highest, 3, is not in the last row.
    Fill<MasterGachaStepupRepository>(R"([{"id":1,"gachaId":5,"stepUpCount":1},
        {"id":2,"gachaId":5,"stepUpCount":3},{"id":3,"gachaId":5,"stepUpCount":2}])");
    SetServerNow(2026, 12, 27, 10);
    using R = MasterGachaRepository;

    // No record: open, whatever its steps; a record of another type's id changes nothing.
    UserStepupGachaRepository::Insert(
        *engine::Json::Parse(R"({"id":1,"gachaId":6,"count":9})").AsDict());
    EXPECT_EQ(Ids<R>(R::FindAllOpenGacha()), (std::vector<std::int64_t>{5, 6, 7}));
    // Gacha 1 is open by itself; it is the list that leaves it out.
    EXPECT_TRUE(R::FindById(1)->IsOpen());
    EXPECT_EQ(Ids<R>(R::FindAllNonOpenGacha()), (std::vector<std::int64_t>{8}));

    // A count of 2 is below the highest step 3, so gacha 5 stays open. The update to 3 reaches
    // that step and closes it, which also takes it off the list.
    auto record = UserStepupGachaRepository::Insert(
        *engine::Json::Parse(R"({"id":2,"gachaId":5,"count":2})").AsDict());
    EXPECT_TRUE(R::FindById(5)->IsOpen());
    UserStepupGachaRepository::UpdateById(*engine::Json::Parse(R"({"id":2,"count":3})").AsDict());
    EXPECT_FALSE(R::FindById(5)->IsOpen());
    EXPECT_EQ(Ids<R>(R::FindAllOpenGacha()), (std::vector<std::int64_t>{6, 7}));

    // A record but no step rows: nothing left to draw.
    UserStepupGachaRepository::Insert(
        *engine::Json::Parse(R"({"id":3,"gachaId":7,"count":0})").AsDict());
    // The same gacha was open while it had no record, so the record makes the difference, even
    // with a count of 0.
    EXPECT_FALSE(R::FindById(7)->IsOpen());

    // After every end date the open list is null, not empty; the setup table, which was not
    // filled, gives null too.
    SetServerNow(2028, 1, 1, 0);
    EXPECT_FALSE(R::FindAllOpenGacha());
    EXPECT_FALSE(MasterGachaSetupRepository::FindAllByGachaId(5));
}

}  // namespace
