// A date and time without time zone, in 100-nanosecond ticks from 0001-01-01 00:00:00.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/FieldTable.h"

namespace Vornex {

class DateTimeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks;
        return d;
    }
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();

    // Year, month and day separated by "/" or "-", then optionally " " or "T" and
    // hours:minutes[:seconds[.fraction]]; taken as it reads, no time zone applied.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60); }
    int Millisecond() const {
        return static_cast<int>(TimeOfDayTicks() / kTicksPerMillisecond % 1000);
    }
    DateTime Date() const { return FromTicks(ticks_ - TimeOfDayTicks()); }

    // Throws std::out_of_range when the result leaves years 1 to 9999.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // "yyyy/MM/dd HH:mm:ss", with ".fff" when there are milliseconds.
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t TimeOfDayTicks() const { return ticks_ % kTicksPerDay; }
    void Civil(int& year, int& month, int& day) const;
    std::int64_t ticks_ = 0;
};

}  // namespace Vornex

namespace engine {
// A date field takes the value's text parsed as a date; the table files do not store dates.
template <>
struct FieldCodec<Vornex::DateTime> {
    static constexpr bool kStored = false;
    static void Read(const JsonValue& v, Vornex::DateTime& out);
    static void Write(JsonWriter&, const Vornex::DateTime&) {}
};
}  // namespace engine
