// The unit grid's sort and filter pop-ups each send their row when they open.
#include <gtest/gtest.h>

#include "tests/game/bridges/BridgeFixture.h"
#include "tests/game/unit/UnitScreenFixture.h"

namespace bridges_test {
namespace {

// The fixture adds nothing to UnitScreen; the name just groups these event tests.
class UnitEvents : public unit_test::UnitScreen {};

TEST_F(UnitEvents, TheSortAndFilterPopUpsSendTheirRowsOnOpening) {
    OpenUnit();
    // A fatal assertion inside OpenUnit returns from OpenUnit alone, so the test has to stop
    // itself before it reads the collection's buttons.
    if (HasFatalFailure()) return;
    struct Row {
        engine::Button* button;
        const char* screen;
        const char* label;
    };
    const Row rows[] = {
        {Collection()->sortButton.Get(), "UnitSort", "並び替えの選択状況"},
        {Collection()->filterButton.Get(), "UnitFilter", "絞り込みの選択状況"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Counted afresh for each row, since the first pop-up's event is still in the list when
        // the second is tapped; exactly one more also rules out a double send.
        const std::size_t before = Offerwall().CallsOf("TrackEvent").size();
        TapButton(row.button);
        ASSERT_TRUE(Ready(row.screen));
        const auto calls = Offerwall().CallsOf("TrackEvent");
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().args, EventArgs("編成", row.label, "", "", 0));
        Vornex::LevelManager::PopSubLevel();
        ASSERT_TRUE(Ready(kCollection));
    }
}

}  // namespace
}  // namespace bridges_test
