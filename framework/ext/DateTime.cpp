/*
 * Converts between calendar parts, text, system time and one count of 100 ns ticks from
 * 0001-01-01. A value holds just that count and its kind; the calendar getters and the formatter
 * derive their parts from it on demand. Zone conversion reads one process-wide offset, so changing
 * it affects later conversions on every thread but not values already made. Parsing ends in the
 * public constructor, which decides whether the parts form a real date.
 */
#include "framework/ext/DateTime.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

namespace {

// Ticks from 0001-01-01 to 1970-01-01: exactly 719,162 days, so dividing by kTicksPerDay leaves no
// remainder.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// Marks that no fixed offset is set; zero cannot serve, being the valid offset of UTC itself.
constexpr std::int64_t kNoOffset = INT64_MIN;
std::atomic<std::int64_t> fixedOffsetTicks{kNoOffset};

std::chrono::year_month_day Civil(std::int64_t ticks) {
    // Days since 0001-01-01 to days since 1970-01-01.
    std::int64_t days = ticks / DateTime::kTicksPerDay - kUnixEpochTicks / DateTime::kTicksPerDay;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

std::int64_t CheckTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks)
        throw ArgumentOutOfRangeError("ticks",
                                      "The date-time is outside 0001-01-01 to 9999-12-31.");
    return ticks;
}

std::string Pad(int value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

// Takes up to maxDigits digits from the front of the view and removes them. With too few digits it
// returns false and leaves both the view and out untouched. The callers allow at most four digits,
// so the value fits an int.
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

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1 || year > 9999 || !ymd.ok())
        throw ArgumentOutOfRangeError("day",
                                      "Year, Month, and Day parameters describe an "
                                      "un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeError("hour",
                                      "Hour, Minute, and Second parameters describe an "
                                      "un-representable DateTime.");
    // chrono counts days from 1970, so 1970-01-02 gives 1 + 719,162 = 719,163 days.
    std::int64_t days = sys_days{ymd}.time_since_epoch().count() + kUnixEpochTicks / kTicksPerDay;
    ticks_ = days * kTicksPerDay + ((hour * 60LL + minute) * 60 + second) * kTicksPerSecond +
             millisecond * 10'000LL;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(CheckTicks(ticks), kind);
}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // The ratio is one tick, so the cast drops anything finer than 100 ns and the count can be
    // added to the epoch directly.
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
            since);
    return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}

void DateTime::SetLocalUtcOffset(std::optional<int> minutes) {
    fixedOffsetTicks.store(minutes ? *minutes * 60 * kTicksPerSecond : kNoOffset);
}

std::int64_t DateTime::LocalOffsetAtUtc(std::int64_t utcTicks) {
    std::int64_t fixed = fixedOffsetTicks.load();
    if (fixed != kNoOffset) return fixed;
    // The system zone is asked about this particular instant, so tm_gmtoff includes daylight
    // saving when it applies. A failed lookup counts as offset 0.
    std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset at the local reading taken as UTC, refined once at the instant it gives.
    std::int64_t guess = ticks_ - LocalOffsetAtUtc(ticks_);
    // The second lookup matters near a clock change. With an offset going from -5 h to -4 h at
    // 07:00 UTC, local 03:30 first finds -5 h and guesses 08:30; the offset there is -4 h, which
    // gives the right 07:30.
    std::int64_t utc = ticks_ - LocalOffsetAtUtc(guess);
    return DateTime(CheckTicks(utc), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(CheckTicks(ticks_ + LocalOffsetAtUtc(ticks_)), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Comparing with the room left below kMaxTicks avoids forming a sum that could overflow for a
    // large positive argument.
    if ((ticks > 0 && ticks_ > kMaxTicks - ticks) || (ticks < 0 && ticks_ < -ticks))
        throw ArgumentOutOfRangeError("value", "The added time leaves the representable range.");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // The negated <= also refuses NaN, for which the comparison is false, before the integer cast,
    // where it would be undefined. AddTicks then makes the exact range check.
    if (!(std::fabs(ticks) <= static_cast<double>(kMaxTicks)))
        throw ArgumentOutOfRangeError("value", "The added time leaves the representable range.");
    return AddTicks(static_cast<std::int64_t>(ticks));
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    if (format.empty()) format = "yyyy/MM/dd H:mm:ss";
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'y':
                // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
                out += run <= 2 ? Pad(Year() % 100, static_cast<int>(run))
                                : Pad(Year(), static_cast<int>(run));
                break;
            case 'M':
                out += Pad(Month(), run >= 2 ? 2 : 1);
                break;
            case 'd':
                out += Pad(Day(), run >= 2 ? 2 : 1);
                break;
            case 'H':
                out += Pad(Hour(), run >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both read as 12, and 13 reads as 1.
                out += Pad(Hour() % 12 == 0 ? 12 : Hour() % 12, run >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Pad(Minute(), run >= 2 ? 2 : 1);
                break;
            case 's':
                out += Pad(Second(), run >= 2 ? 2 : 1);
                break;
            case 'f': {
                // Padding to seven digits keeps the leading zeros before the text is cut, not
                // rounded: 500,000 ticks become "0500000", so "fff" writes "050". Runs beyond
                // seven still write seven digits.
                std::string fraction = Pad(static_cast<int>(ticks_ % kTicksPerSecond), 7);
                out += fraction.substr(0, std::min<std::size_t>(run, 7));
                break;
            }
            case 't':
                out += Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
                break;
            case '/':
                for (std::size_t k = 0; k < run; ++k) out += culture.dateSeparator;
                break;
            case ':':
                for (std::size_t k = 0; k < run; ++k) out += culture.timeSeparator;
                break;
            case '\'':
            case '"': {
                auto end = format.find(c, i + 1);
                if (end == std::string_view::npos)
                    throw FormatError("Unterminated quote in date format \"" + std::string(format) +
                                      "\"");
                out.append(format.substr(i + 1, end - i - 1));
                // The run now spans both quotes and the text between them, replacing the count of
                // repeated quote characters, so the loop resumes after the closing quote.
                run = end - i + 1;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // Skips the backslash and the character it escapes, however many backslashes
                // follow each other. A trailing backslash writes nothing and ends the loop.
                run = 2;
                break;
            default:
                out.append(run, c);
        }
        i += run;
    }
    return out;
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
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 *
                // 100,000 = 2,500,000 ticks. From the eighth digit on the scale is 0, so long
                // input cannot overflow before the digit count refuses it.
                while (!s.empty() && s[0] >= '0' && s[0] <= '9') {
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
    // The steps above check only the layout; ranges are left to the constructor, so 2023/02/30
    // gets this far and then yields an empty result. That holds only while the constructor's error
    // derives from std::out_of_range.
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

std::string DateTime::ToString() const {
    return ToString("", CultureInfo::CurrentCulture());
}

}  // namespace Vornex
