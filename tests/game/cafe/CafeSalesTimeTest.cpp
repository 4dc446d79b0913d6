// The outing state against the server clock and the café's duration text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "framework/time/ServerTime.h"
#include "game/cafe/CafeSalesTime.h"
#include "game/cafe/ExCafeStaffSalesType.h"
#include "game/data/user/UserBasicInfoEntity.h"
#include "tests/support/TestRuntime.h"

namespace {

using Tarvik::CafeSalesState;
using Tarvik::CafeSalesTime;

// The case tables are written in seconds; multiplying by this gives the ticks that DurationText
// takes.
constexpr std::int64_t kSecond = CafeSalesTime::kTicksPerSecond;

// Minutes and seconds are padded to two digits, hours are not. Whole days drop out: 25 * 3600 + 1
// is 90001 seconds, and taking off 86400 leaves 3601, shown as 1 hour, 00 minutes, 01 second. A
// negative span reads as zero in every part, with no minus sign.
TEST(CafeSalesTime, DurationTextShowsHoursMinutesAndSecondsNeverBelowZero) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {2 * 3600 + 5 * 60 + 9, "2時間05分09秒"},
        {-30, "0時間00分00秒"},
        {0, "0時間00分00秒"},
        {6 * 3600, "6時間00分00秒"},
        {23 * 3600 + 59 * 60 + 59, "23時間59分59秒"},
        // Days are not shown.
        {25 * 3600 + 1, "1時間00分01秒"},
        {-(3600 + 61), "0時間00分00秒"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CafeSalesTime::DurationText(c.seconds * kSecond), c.text) << c.seconds;
    // A fraction of a second left still reads as no second.
    EXPECT_EQ(CafeSalesTime::DurationText(kSecond / 2), "0時間00分00秒");
}

// The end times in these tests are written against the noon that SetUp gives the server clock, so
// moving that start changes which cases count as running or ended.
class CafeSalesStateTest : public ::testing::Test {
protected:
    // Built anew for each test, before SetUp sets the clock, and kept until the test body is done.
    tarvik_test::TestRuntime rt;
    void SetUp() override {
        Vornex::ServerTime::Initialize(Vornex::DateTime(2024, 5, 10, 12, 0, 0));
    }
    Tarvik::UserBasicInfoEntity Account(std::int64_t placeId, const engine::JsonValue& end) {
        Tarvik::UserBasicInfoEntity user;
        engine::JsonDict row{{"id", 1}, {"salesPlaceId", placeId}};
        // A null end leaves the key out of the row altogether, so those cases cover a missing
        // field and not one that holds null.
        if (!end.IsNull()) row.Set("salesEndTime", end);
        user.SetField(std::make_shared<engine::JsonDict>(row));
        return user;
    }
};

// The place is decisive first: with place 0 an end an hour ahead still gives Before. With a place
// set, only an end strictly later than the clock is Working, so 12:00:01 is and 12:00:00 is not.
TEST_F(CafeSalesStateTest, StateComesFromThePlaceAndTheEndAgainstTheServerClock) {
    struct Case {
        std::int64_t placeId;
        engine::JsonValue end;
        CafeSalesState state;
        const char* why;
    };
    const Case cases[] = {
        {0, engine::JsonValue(), CafeSalesState::Before, "no outing"},
        {0, engine::JsonValue("2024/05/10 13:00:00"), CafeSalesState::Before, "a stale end alone"},
        {101, engine::JsonValue("2024/05/10 12:00:01"), CafeSalesState::Working, "a second left"},
        {101, engine::JsonValue("2024/05/10 12:00:00"), CafeSalesState::Ended,
         "exactly at the end"},
        {101, engine::JsonValue("2024/05/10 11:00:00"), CafeSalesState::Ended, "past the end"},
        {101, engine::JsonValue("いつか"), CafeSalesState::Ended, "an end that is no date"},
        {101, engine::JsonValue(), CafeSalesState::Ended, "no end at all"},
    };
    for (const Case& c : cases) {
        Tarvik::UserBasicInfoEntity user = Account(c.placeId, c.end);
        EXPECT_EQ(CafeSalesTime::State(&user), c.state) << c.why;
    }
    // No account at all reads like an account without an outing.
    EXPECT_EQ(CafeSalesTime::State(nullptr), CafeSalesState::Before);
}

// The row's date keeps its last good value when a reply brings a text that is no date; the
// outing still counts as ended then.
TEST_F(CafeSalesStateTest, AnEndThatTurnsUnreadableCountsAsEnded) {
    Tarvik::UserBasicInfoEntity user = Account(101, engine::JsonValue("2024/05/10 13:00:00"));
    // Proves that a good date was held first; without it the next step would only repeat the
    // unreadable case of the table.
    ASSERT_EQ(CafeSalesTime::State(&user), CafeSalesState::Working);
    // The second row goes into the same entity, since a fresh one would have no earlier date to
    // keep.
    user.SetField(std::make_shared<engine::JsonDict>(
        engine::JsonDict{{"id", 1}, {"salesPlaceId", 101}, {"salesEndTime", "25:61"}}));
    EXPECT_EQ(CafeSalesTime::State(&user), CafeSalesState::Ended);
    // Empty, not the hour that the kept 13:00 would still give.
    EXPECT_EQ(CafeSalesTime::RemainingTicks(&user), std::nullopt);
}

TEST(CafeStaffSalesType, KindsHaveTheirNamesAndHours) {
    using Tarvik::CafeStaffSalesType;
    using Tarvik::ExCafeStaffSalesType;
    EXPECT_EQ(ExCafeStaffSalesType::ToName(CafeStaffSalesType::Live), "ライブ");
    EXPECT_EQ(ExCafeStaffSalesType::ToHour(CafeStaffSalesType::Live), 6);
    EXPECT_EQ(ExCafeStaffSalesType::ToName(CafeStaffSalesType::Gravure), "グラビア");
    EXPECT_EQ(ExCafeStaffSalesType::ToHour(CafeStaffSalesType::HandshakeSession), 1);
    // The casts pass bare numbers as kinds: 9 must give an empty name and 0 must give zero hours,
    // so neither lookup may throw.
    EXPECT_EQ(ExCafeStaffSalesType::ToName(static_cast<CafeStaffSalesType>(9)), "");
    EXPECT_EQ(ExCafeStaffSalesType::ToHour(static_cast<CafeStaffSalesType>(0)), 0);
}

}  // namespace
