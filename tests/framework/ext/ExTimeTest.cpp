/*
 * Checks the unit factors of ExTime, the epoch conversions of ExDateTime, and the formatting and
 * range checks of DateTime. The local UTC offset is a process-wide setting, so tests that depend
 * on it pin it through ZoneScope. Formatting depends on the culture instead and needs a
 * TestRuntime with a CultureScope.
 */
#include "framework/ext/ExTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/CompositeFormat.h"
#include "framework/ext/ExDateTime.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex;

namespace {

TEST(ExTimeTest, FixedFactors) {
    EXPECT_FLOAT_EQ(ExTime::SecToMin(90), 1.5f);
    EXPECT_FLOAT_EQ(ExTime::HourToSec(1.5f), 5400);
    EXPECT_DOUBLE_EQ(ExTime::YearToMonth(1.5f), 18.0);
    EXPECT_DOUBLE_EQ(ExTime::MonthToHour(1), 730.0);
    EXPECT_DOUBLE_EQ(ExTime::MonthToMin(1), 43829.0639);
    // Month to minutes has a factor of its own: 730 hours would give 43800 minutes, not
    // 43829.0639. Deriving one factor from the other would change results.
    EXPECT_NE(ExTime::MonthToMin(1), ExTime::MonthToHour(1) * 60);
    EXPECT_FLOAT_EQ(ExTime::WeekToSec(1), 604800);
    // The argument is narrowed to float, so the quotient is close to 1 but not exactly 1. The
    // expected value repeats that narrowing.
    EXPECT_DOUBLE_EQ(ExTime::WeekToMonth(4.34812141f),
                     static_cast<double>(4.34812141f) / 4.34812141);
    EXPECT_FLOAT_EQ(ExTime::MonthToYear(6), 0.5f);
}

// Pins the device time zone for a test and restores the system's.
struct ZoneScope {
    explicit ZoneScope(int minutes) { DateTime::SetLocalUtcOffset(minutes); }
    // Goes back to the system's offset, not to the one set before, so scopes must not be nested.
    ~ZoneScope() { DateTime::SetLocalUtcOffset(std::nullopt); }
};

TEST(ExDateTimeTest, EpochSecondsAreFlooredInUtc) {
    ZoneScope zone(0);
    EXPECT_EQ(ExDateTime::ToEpochSeconds(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc)), 1);
    // Half a second before the epoch is -0.5, which floors to -1; cutting off the fraction would
    // give 0.
    EXPECT_EQ(
        ExDateTime::ToEpochSeconds(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)), -1);
    EXPECT_EQ(ExDateTime::ToEpochSeconds(DateTime(2019, 4, 1, 6, 0, 0, 0, DateTimeKind::Utc)),
              1554098400);
    // With the offset pinned to 0, local midnight and UTC midnight are the same instant.
    EXPECT_TRUE(ExDateTime::IsUnixEpoch(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local)));
    EXPECT_FALSE(ExDateTime::IsUnixEpoch(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc)));
}

TEST(ExDateTimeTest, EpochConversionsAcrossTimeZones) {
    // At -5 hours the epoch reads 19:00 on the previous day, hence day 31. The half-hour offset
    // shows that minutes are carried too.
    struct {
        int offsetMinutes;
        int hour, minute;  // local reading of the epoch
        int day;
    } zones[] = {
        {9 * 60, 9, 0, 1},       {0, 0, 0, 1},          {-5 * 60, 19, 0, 31},
        {5 * 60 + 30, 5, 30, 1}, {-12 * 60, 12, 0, 31},
    };
    for (auto& z : zones) {
        ZoneScope zone(z.offsetMinutes);
        DateTime local = ExDateTime::FromEpochSeconds(0);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.Day(), z.day) << z.offsetMinutes;
        EXPECT_EQ(local.Hour(), z.hour) << z.offsetMinutes;
        EXPECT_EQ(local.Minute(), z.minute) << z.offsetMinutes;
        EXPECT_EQ(ExDateTime::ToEpochSeconds(local), 0) << z.offsetMinutes;
        // An unspecified reading is device-local too.
        DateTime unspecified = DateTime::FromTicks(local.Ticks());
        EXPECT_EQ(ExDateTime::ToEpochSeconds(unspecified), 0) << z.offsetMinutes;
        // The fraction .75 must not push the whole second up on the way back.
        DateTime later = ExDateTime::FromEpochSeconds(1554098400.75);
        EXPECT_EQ(ExDateTime::ToEpochSeconds(later), 1554098400) << z.offsetMinutes;
    }
}

TEST(ExDateTimeTest, SecondsSinceEpochIsNow) {
    double now = ExDateTime::SecondsSinceEpoch();
    EXPECT_GT(now, 1.6e9);
    EXPECT_EQ(now, std::floor(now));
}

TEST(DateTimeTest, FormatsAndRanges) {
    tarvik_test::TestRuntime runtime;  // the culture is a setting of the runtime
    CultureScope culture("ja-JP");
    DateTime d(2019, 4, 1, 15, 0, 7, 250);
    EXPECT_EQ(CompositeFormat::Format("{0:yyyy/MM/dd HH:mm}", d), "2019/04/01 15:00");
    // Single letters print without padding, and h uses the 12-hour clock, so 15 becomes 3. The tt
    // text comes from the culture.
    EXPECT_EQ(d.ToString("yy-M-d h:m:s.fff tt", CultureInfo::CurrentCulture()),
              "19-4-1 3:0:7.250 午後");
    // Quoted text is copied as it is, so the y inside is not read as a year.
    EXPECT_EQ(d.ToString("'y:'yyyy", CultureInfo::CurrentCulture()), "y:2019");
    EXPECT_EQ(DateTime(2020, 2, 29).Day(), 29);
    EXPECT_THROW(DateTime(2019, 2, 29), ArgumentOutOfRangeError);
    EXPECT_THROW(DateTime(2019, 1, 1, 24), ArgumentOutOfRangeError);
    // Both 1e300 and NaN have to be caught before they are converted to ticks, because such a
    // double fits no integer.
    EXPECT_THROW(ExDateTime::FromEpochSeconds(1e300), ArgumentOutOfRangeError);
    EXPECT_THROW(ExDateTime::FromEpochSeconds(std::nan("")), ArgumentOutOfRangeError);
    CultureScope german("de-DE");
    // The slash stands for the culture's date separator, which is a dot in German.
    EXPECT_EQ(CompositeFormat::Format("{0:yyyy/MM/dd}", d), "2019.04.01");
}

}  // namespace
