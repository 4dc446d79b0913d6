// Amounts of time converted between seconds, minutes, hours, weeks, months and years.
#pragma once

namespace Vornex {

// Each pair of units has its own factor, so chained conversions need not agree.
class ExTime {
public:
    ExTime() = delete;

    static float SecToMin(float v) { return v / 60.0f; }
    static float MinToSec(float v) { return v * 60.0f; }
    static float SecToHour(float v) { return v / 3600.0f; }
    static float HourToSec(float v) { return v * 3600.0f; }
    static float SecToWeek(float v) { return v / 604800.0f; }
    static float WeekToSec(float v) { return v * 604800.0f; }
    static float SecToMonth(float v) { return v / 2629744.0f; }
    static float MonthToSec(float v) { return v * 2629744.0f; }
    static float SecToYear(float v) { return v / 31556926.0f; }
    static float YearToSec(float v) { return v * 31556926.0f; }
    static float MinToHour(float v) { return v / 60.0f; }
    static float HourToMin(float v) { return v * 60.0f; }
    static float MinToWeek(float v) { return v / 10080.0f; }
    static float WeekToMin(float v) { return v * 10080.0f; }
    static double MinToMonth(float v) { return static_cast<double>(v) / 43829.0639; }
    static double MonthToMin(float v) { return static_cast<double>(v) * 43829.0639; }
    static float MinToYear(float v) { return v / 525949.0f; }
    static float YearToMin(float v) { return v * 525949.0f; }
    static float HourToWeek(float v) { return v / 168.0f; }
    static float WeekToHour(float v) { return v * 168.0f; }
    static double HourToMonth(float v) { return static_cast<double>(v / 730.0f); }
    static double MonthToHour(float v) { return static_cast<double>(v * 730.0f); }
    static float HourToYear(float v) { return v / 8766.0f; }
    static float YearToHour(float v) { return v * 8766.0f; }
    static double WeekToMonth(float v) { return static_cast<double>(v) / 4.34812141; }
    static double MonthToWeek(float v) { return static_cast<double>(v) * 4.34812141; }
    static double WeekToYear(float v) { return static_cast<double>(v) / 52.177457; }
    static double YearToWeek(float v) { return static_cast<double>(v) * 52.177457; }
    static float MonthToYear(float v) { return v / 12.0f; }
    static double YearToMonth(float v) { return static_cast<double>(v * 12.0f); }
};

}  // namespace Vornex
