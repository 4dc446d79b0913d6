/*
 * Checks that date text is read in the accepted layouts and refused otherwise, and that date
 * arithmetic respects the calendar.
 */
#include <gtest/gtest.h>

#include <utility>

#include "framework/ext/DateTime.h"

namespace {

using Vornex::DateTime;

TEST(DateTimeTest, ParsesTheServersFormsWithoutTimeZones) {
    const std::pair<const char*, DateTime> cases[] = {
        {"2024/01/02 03:04:05", DateTime(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02 03:04:05", DateTime(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T03:04:05.250", DateTime(2024, 1, 2, 3, 4, 5, 250)},
        {"2024/1/2", DateTime(2024, 1, 2)},
        {"2024/02/29 23:59", DateTime(2024, 2, 29, 23, 59)},
        {"0001/01/01 00:00:00", DateTime::MinValue()},
    };
    for (auto& [text, want] : cases) EXPECT_EQ(DateTime::Parse(text), want) << text;
    // Refused in turn: empty text, 29 February in a common year, month 13, hour 24, mixed
    // separators, and two time zone suffixes.
    for (auto text : {"", "2023/02/29", "2024/13/01", "2024/01/01 24:00:00", "2024/01-01",
                      "2024/01/01Z", "2024/01/01 10:00:00+09:00"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    // 2024 is a leap year, so one second before 1 March falls on the 29th.
    EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(-1).ToString(), "2024/02/29 23:59:59");
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Year(), 9999);
}

}  // namespace
