/*
 * Validates, converts and prints calendar dates around one stored number, ticks_. The constructor
 * goes from fields to ticks through DaysFromCivil, and Civil does the inverse for Year, Month, Day
 * and ToString. Both count years from 1 March, which puts the leap day last and lets one formula
 * give the month offsets. AddDays goes through AddSeconds to AddTicks, which checks the range of
 * the result.
 */
#include "framework/time/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Vornex {

namespace {
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // January and February belong to the year before, so 2000-02-29 is worked out in 1999. With y
    // at least 1 the shifted year is never negative, which the plain division for era relies on.
    y -= m <= 2;
    const std::int64_t era = y / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, 1 January 306, and 29 February (153 * 11 + 2)
    // / 5 + 28 = 365.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based, shifted to 0001-01-01
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Takes up to maxDigits digits off the front of s; with fewer than minDigits it returns false and
// leaves s and out alone. Extra digits stay in s, so "2024/1/123" reads day 12 and then fails on
// the 3.
bool ReadInt(std::string_view& s, int minDigits, int maxDigits, int& out) {
    std::size_t n = 0;
    while (n < s.size() && n < static_cast<std::size_t>(maxDigits) && s[n] >= '0' && s[n] <= '9')
        ++n;
    if (n < static_cast<std::size_t>(minDigits)) return false;
    std::from_chars(s.data(), s.data() + n, out);
    s.remove_prefix(n);
    return true;
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    // Year and month are tested before DaysInMonth, which indexes its table with the month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("not a valid date and time");
    const std::int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1);
    ticks_ = days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond +
             millisecond * kTicksPerMillisecond;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    std::int64_t z = ticks_ / kTicksPerDay + DaysFromCivil(1, 1, 1) + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, doe 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399, where a plain division would give 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March shift: January and February go back to the following calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

std::optional<DateTime> DateTime::TryParse(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int year, month, day, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!ReadInt(s, 4, 4, year) || s.empty() || (s[0] != '/' && s[0] != '-')) return std::nullopt;
    char sep = s[0];
    s.remove_prefix(1);
    if (!ReadInt(s, 1, 2, month) || s.empty() || s[0] != sep) return std::nullopt;
    s.remove_prefix(1);
    if (!ReadInt(s, 1, 2, day)) return std::nullopt;
    if (!s.empty()) {
        if (s[0] != ' ' && s[0] != 'T') return std::nullopt;
        s.remove_prefix(1);
        if (!ReadInt(s, 1, 2, hour) || s.empty() || s[0] != ':') return std::nullopt;
        s.remove_prefix(1);
        if (!ReadInt(s, 2, 2, minute)) return std::nullopt;
        if (!s.empty() && s[0] == ':') {
            s.remove_prefix(1);
            if (!ReadInt(s, 2, 2, second)) return std::nullopt;
            if (!s.empty() && s[0] == '.') {
                s.remove_prefix(1);
                std::int64_t scale = kTicksPerSecond;
                std::size_t digits = 0;
                while (!s.empty() && s[0] >= '0' && s[0] <= '9') {
                    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5
                    // * 100,000 = 2,500,000 ticks. The seventh digit is worth one tick, hence the
                    // limit below.
                    scale /= 10;
                    fraction += (s[0] - '0') * scale;
                    s.remove_prefix(1);
                    ++digits;
                }
                if (digits == 0 || digits > 7) return std::nullopt;
            }
        }
        if (!s.empty()) return std::nullopt;
    }
    // The steps above check only the form. "2023/02/30" gets this far, and the constructor's
    // exception becomes an empty result.
    try {
        return DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (auto d = TryParse(text)) return *d;
    throw DateTimeFormatError("the text \"" + std::string(text) + "\" is not a date and time");
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares against the remaining room, because adding a large positive amount first could
    // overflow.
    if ((ticks > 0 && ticks_ > kMaxTicks - ticks) || (ticks < 0 && ticks_ < -ticks))
        throw std::out_of_range("the date and time leaves the representable range");
    return FromTicks(ticks_ + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // Written as a negation so that NaN, which fails every comparison, throws too. It also keeps
    // the cast below within 64 bits.
    if (!(std::abs(ticks) <= static_cast<double>(kMaxTicks)))
        throw std::out_of_range("the date and time leaves the representable range");
    return AddTicks(static_cast<std::int64_t>(ticks));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * 86400.0);
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", y, m, d, Hour(),
                          Minute(), Second());
    std::string out(buf, static_cast<std::size_t>(n));
    // Ticks below a whole millisecond are not printed.
    if (int ms = Millisecond(); ms != 0) {
        std::snprintf(buf, sizeof buf, ".%03d", ms);
        out += buf;
    }
    return out;
}

}  // namespace Vornex

namespace engine {
void FieldCodec<Vornex::DateTime>::Read(const JsonValue& v, Vornex::DateTime& out) {
    auto text = JsonConvert::ToText(v);
    if (!text)
        throw JsonConvertError(JsonConvertError::Reason::Null,
                               "null cannot be converted to a date");
    auto d = Vornex::DateTime::TryParse(*text);
    if (!d)
        throw JsonConvertError(JsonConvertError::Reason::Format,
                               "the text \"" + *text + "\" is not a date and time");
    out = *d;
}
}  // namespace engine
