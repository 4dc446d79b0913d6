// A calendar date and time of day with a kind (UTC, device-local or unspecified), in 100 ns ticks.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/ext/CultureInfo.h"

namespace Vornex {

enum class DateTimeKind { Unspecified, Utc, Local };

// A text that does not read as a date and time.
class DateTimeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    DateTime() = default;
    // Out-of-range parts are an ArgumentOutOfRangeError.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return FromTicks(kMaxTicks); }
    // Year, month and day separated by "/" or "-", then optionally " " or "T" and
    // hours:minutes[:seconds[.fraction]]; taken as it reads, no time zone applied.
    static std::optional<DateTime> TryParse(std::string_view text);
    // As TryParse; a DateTimeFormatError when the text is not a date and time.
    static DateTime Parse(std::string_view text);
    static DateTime UtcNow();
    static DateTime Now();

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / 10'000 % 1000); }

    // A time not marked UTC is taken as device-local.
    DateTime ToUniversalTime() const;
    // A time not marked local is taken as UTC.
    DateTime ToLocalTime() const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }
    // Ticks from other to this.
    std::int64_t TicksSince(const DateTime& other) const { return ticks_ - other.ticks_; }

    // Instants compare by value; the kind is not compared.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Custom date formats: yyyy yy MM M dd d HH H hh h mm m ss s fff tt, '/' ':' and quotes.
    std::string ToString(std::string_view format, const CultureInfo& culture) const;
    std::string ToString() const;

    // The device's time zone: a fixed offset in minutes east of UTC, or the system's when empty.
    static void SetLocalUtcOffset(std::optional<int> minutes);
    // The offset of local time from UTC at that UTC instant, in ticks.
    static std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks);

private:
    DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Vornex
