#include "framework/ext/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

namespace {

// A decimal number as 0.d1d2d3... x 10^scale; no leading or trailing zeros, empty for zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool IsZero() const { return digits.empty(); }
};

void Normalize(Digits& n) {
    std::size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Digits FromMagnitude(std::uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    Normalize(n);
    return n;
}

// Reads what std::to_chars wrote: "-123.45" or "1.2345e+05".
Digits FromText(std::string_view s) {
    Digits n;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        n.negative = true;
        ++i;
    }
    int point = -1;
    int exponent = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            n.digits += c;
        } else if (c == '.') {
            point = static_cast<int>(n.digits.size());
        } else if (c == 'e' || c == 'E') {
            std::string_view rest = s.substr(i + 1);
            if (!rest.empty() && rest[0] == '+') rest.remove_prefix(1);
            std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
            break;
        }
    }
    if (point < 0) point = static_cast<int>(n.digits.size());
    n.scale = point + exponent;
    Normalize(n);
    return n;
}

// Keeps the first `keep` digits, rounding half up on the next one.
void RoundAt(Digits& n, int keep) {
    if (n.IsZero()) return;
    if (keep < 0) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    if (keep >= static_cast<int>(n.digits.size())) return;
    bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.digits[i] == '9') n.digits[i--] = '0';
        if (i >= 0) {
            ++n.digits[i];
        } else {
            n.digits.insert(n.digits.begin(), '1');
            ++n.scale;
        }
    }
    Normalize(n);
}

std::string IntegerDigits(const Digits& n) {
    if (n.scale <= 0) return "";
    std::string s = n.digits.substr(0, std::min<std::size_t>(n.digits.size(), n.scale));
    s.append(n.scale - s.size(), '0');
    return s;
}

std::string FractionDigits(const Digits& n) {
    if (n.IsZero()) return "";
    if (n.scale >= static_cast<int>(n.digits.size())) return "";
    if (n.scale >= 0) return n.digits.substr(n.scale);
    return std::string(-n.scale, '0') + n.digits;
}

std::string Group(const std::string& integer, const CultureInfo& culture) {
    std::string out;
    int len = static_cast<int>(integer.size());
    for (int i = 0; i < len; ++i) {
        out += integer[i];
        int fromRight = len - 1 - i;
        if (fromRight > 0 && fromRight % 3 == 0) out += culture.groupSeparator;
    }
    return out;
}

std::string Sign(const Digits& n, const CultureInfo& culture) {
    return n.negative ? culture.negativeSign : std::string();
}

std::string FormatFixed(const Digits& n, int decimals, bool grouping, const CultureInfo& culture) {
    std::string integer = IntegerDigits(n);
    if (integer.empty()) integer = "0";
    std::string out = Sign(n, culture) + (grouping ? Group(integer, culture) : integer);
    if (decimals > 0) {
        std::string fraction = FractionDigits(n);
        fraction.resize(decimals, '0');
        out += culture.decimalSeparator + fraction;
    }
    return out;
}

std::string Exponent(int exponent, char letter, int minDigits, const CultureInfo& culture) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, minDigits - digits.size(), '0');
    return std::string(1, letter) + (exponent < 0 ? culture.negativeSign : culture.positiveSign) +
           digits;
}

// d.ddd E+xxx with exactly `decimals` digits after the point.
std::string FormatScientific(const Digits& n, int decimals, char letter,
                             const CultureInfo& culture) {
    std::string d = n.IsZero() ? "0" : n.digits;
    d.resize(decimals + 1, '0');
    std::string out = Sign(n, culture) + d.substr(0, 1);
    if (decimals > 0) out += culture.decimalSeparator + d.substr(1);
    return out + Exponent(n.IsZero() ? 0 : n.scale - 1, letter, 3, culture);
}

// Fixed notation unless the exponent reaches `limit` digits or falls below -4.
std::string FormatGeneral(const Digits& n, int limit, char letter, const CultureInfo& culture) {
    if (n.IsZero()) return Sign(n, culture) + "0";
    if (n.scale > limit || n.scale < -3) {
        std::string out = Sign(n, culture) + n.digits.substr(0, 1);
        if (n.digits.size() > 1) out += culture.decimalSeparator + n.digits.substr(1);
        return out + Exponent(n.scale - 1, letter == 'g' ? 'e' : 'E', 2, culture);
    }
    std::string integer = IntegerDigits(n);
    if (integer.empty()) integer = "0";
    std::string fraction = FractionDigits(n);
    return Sign(n, culture) + integer +
           (fraction.empty() ? "" : culture.decimalSeparator + fraction);
}

std::string Percent(const std::string& number, const CultureInfo& culture) {
    return number + (culture.percentWithSpace ? " " : "") + culture.percentSymbol;
}

// "X" and "X99" are standard formats; everything else is custom.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) return false;
    precision = -1;
    if (format.size() > 1) {
        int p = 0;
        for (char d : format.substr(1)) {
            if (d < '0' || d > '9') return false;
            p = p * 10 + (d - '0');
        }
        precision = p;
    }
    letter = c;
    return true;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatError("Format specifier was invalid: '" + std::string(format) + "'");
}

std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(format.substr(start));
    return out;
}

// Custom numeric formats: 0 and # placeholders, '.', ',' (groups or thousands scaling), '%',
// quoted literals and backslash escapes, up to three ';'-separated sections.
std::string FormatCustom(Digits n, std::string_view format, const CultureInfo& culture) {
    auto sections = Sections(format);
    std::string_view section = sections[0];
    bool useSign = true;
    if (n.negative && !n.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        useSign = false;
    } else if (n.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }

    int intCount = 0, firstZero = -1, fracCount = 0, lastZeroFrac = -1, scaleDiv = 0, pending = 0;
    int percents = 0;
    bool point = false, grouping = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            auto end = section.find(c, i + 1);
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '\\') {
            ++i;
        } else if (c == '0' || c == '#') {
            if (point) {
                if (c == '0') lastZeroFrac = fracCount;
                ++fracCount;
            } else {
                if (pending > 0) grouping = true;
                pending = 0;
                if (c == '0' && firstZero < 0) firstZero = intCount;
                ++intCount;
            }
        } else if (c == ',' && !point) {
            if (intCount > 0) ++pending;
        } else if (c == '.' && !point) {
            point = true;
            scaleDiv += pending;
            pending = 0;
        } else if (c == '%') {
            ++percents;
        }
    }
    if (!point) scaleDiv += pending;

    if (!n.IsZero()) n.scale += 2 * percents - 3 * scaleDiv;
    RoundAt(n, n.scale + fracCount);

    std::string integer = IntegerDigits(n);
    std::string fraction = FractionDigits(n);
    std::string out;
    bool inFraction = false, pointWritten = false;
    int k = 0, j = 0;
    int len = static_cast<int>(integer.size());
    auto emitInt = [&](char digit, int fromRight) {
        out += digit;
        if (grouping && fromRight > 0 && fromRight % 3 == 0) out += culture.groupSeparator;
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            auto end = section.find(c, i + 1);
            if (end == std::string_view::npos) end = section.size();
            out.append(section.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            if (i + 1 < section.size()) out += section[++i];
        } else if ((c == '0' || c == '#') && !inFraction) {
            if (k == 0)
                for (int e = 0; e < len - intCount; ++e) emitInt(integer[e], len - 1 - e);
            int fromRight = intCount - 1 - k;
            if (fromRight < len)
                emitInt(integer[len - 1 - fromRight], fromRight);
            else if (firstZero >= 0 && k >= firstZero)
                emitInt('0', fromRight);
            ++k;
        } else if ((c == '0' || c == '#') && inFraction) {
            char digit = 0;
            if (j < static_cast<int>(fraction.size()))
                digit = fraction[j];
            else if (j <= lastZeroFrac)
                digit = '0';
            if (digit) {
                if (!pointWritten) out += culture.decimalSeparator;
                pointWritten = true;
                out += digit;
            }
            ++j;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else if (c == ',') {
            // group separators and scaling were applied above
        } else if (c == '%') {
            out += culture.percentSymbol;
        } else {
            out += c;
        }
    }
    if (useSign && n.negative && !n.IsZero()) out = culture.negativeSign + out;
    return out;
}

template <class F>
std::string ToChars(F value, std::chars_format fmt, int precision) {
    char buffer[512];
    auto result = precision < 0
                      ? std::to_chars(buffer, buffer + sizeof buffer, value, fmt)
                      : std::to_chars(buffer, buffer + sizeof buffer, value, fmt, precision);
    if (result.ec != std::errc()) throw FormatError("Number too long to format");
    return std::string(buffer, result.ptr);
}

template <class F>
std::string FormatFloating(F value, std::string_view format, const CultureInfo& culture) {
    constexpr bool isDouble = std::is_same_v<F, double>;
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value))
        return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision)) {
        // Custom formats start from 15 (double) or 7 (float) significant digits.
        Digits n = FromText(ToChars(value, std::chars_format::scientific, isDouble ? 14 : 6));
        return FormatCustom(n, format, culture);
    }
    char upper = static_cast<char>(letter & ~0x20);
    if (precision > 99) BadFormat(format);
    // As the custom formats: 15 (double) or 7 (float) significant digits, then a half rounds
    // away from zero at the requested precision (1234.5 with N0 is 1,235).
    Digits n = FromText(ToChars(value, std::chars_format::scientific, isDouble ? 14 : 6));
    switch (upper) {
        case 'F':
        case 'N': {
            int p = precision < 0 ? 2 : precision;
            RoundAt(n, n.scale + p);
            return FormatFixed(n, p, upper == 'N', culture);
        }
        case 'P': {
            int p = precision < 0 ? 2 : precision;
            if (!n.IsZero()) n.scale += 2;
            RoundAt(n, n.scale + p);
            return Percent(FormatFixed(n, p, true, culture), culture);
        }
        case 'E': {
            int p = precision < 0 ? 6 : precision;
            RoundAt(n, p + 1);
            return FormatScientific(n, p, letter, culture);
        }
        case 'G':
        case 'R': {
            if (upper == 'G' && precision > 0) {
                n = FromText(ToChars(value, std::chars_format::scientific, precision - 1));
                return FormatGeneral(n, precision, letter, culture);
            }
            n = FromText(ToChars(value, std::chars_format::scientific, -1));
            return FormatGeneral(n, isDouble ? 15 : 7, letter == 'g' ? 'g' : 'G', culture);
        }
        default:
            BadFormat(format);
    }
}

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsAsciiSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool Consume(std::string_view& s, std::string_view token) {
    if (token.empty() || s.substr(0, token.size()) != token) return false;
    s.remove_prefix(token.size());
    return true;
}

// Sign and digits of an integer text; the magnitude when it fits 64 bits.
std::optional<std::pair<bool, std::uint64_t>> ParseIntegerParts(std::string_view text,
                                                                const CultureInfo& culture) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (Consume(s, culture.negativeSign))
        negative = true;
    else
        Consume(s, culture.positiveSign);
    if (s.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return std::make_pair(negative, value);
}

// Rewrites a culture's float text into the plain form from_chars reads; empty when malformed.
std::optional<std::string> PlainFloat(std::string_view text, const CultureInfo& culture,
                                      int& special) {
    std::string_view s = Trim(text);
    special = 0;
    if (s == culture.nanSymbol) return special = 3, std::string();
    if (s == culture.positiveInfinitySymbol) return special = 1, std::string();
    if (s == culture.negativeInfinitySymbol) return special = 2, std::string();
    std::string out;
    if (Consume(s, culture.negativeSign))
        out += '-';
    else
        Consume(s, culture.positiveSign);
    int mantissaDigits = 0;
    while (!s.empty()) {
        if (s.front() >= '0' && s.front() <= '9') {
            out += s.front();
            s.remove_prefix(1);
            ++mantissaDigits;
        } else if (!Consume(s, culture.groupSeparator)) {
            break;
        }
    }
    if (Consume(s, culture.decimalSeparator)) {
        out += '.';
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            out += s.front();
            s.remove_prefix(1);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        out += 'e';
        if (Consume(s, culture.negativeSign))
            out += '-';
        else
            Consume(s, culture.positiveSign);
        int expDigits = 0;
        while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
            out += s.front();
            s.remove_prefix(1);
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (!s.empty()) return std::nullopt;
    return out;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text, const CultureInfo& culture) {
    int special = 0;
    auto plain = PlainFloat(text, culture, special);
    if (!plain) return std::nullopt;
    if (special == 1) return std::numeric_limits<F>::infinity();
    if (special == 2) return -std::numeric_limits<F>::infinity();
    if (special == 3) return std::numeric_limits<F>::quiet_NaN();
    F value{};
    const char* first = plain->data();
    const char* last = first + plain->size();
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large is outside the type's range.
        double d = std::strtod(plain->c_str(), nullptr);
        if (std::isinf(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max()))
            return std::nullopt;
        return static_cast<F>(d);
    }
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberFormat::FormatInteger(std::int64_t bits, bool isUnsigned, int width,
                                        std::string_view format, const CultureInfo& culture) {
    bool negative = !isUnsigned && bits < 0;
    std::uint64_t raw = static_cast<std::uint64_t>(bits);
    std::uint64_t magnitude = negative ? 0 - raw : raw;
    char letter;
    int precision;
    if (!ParseStandard(format, letter, precision))
        return FormatCustom(FromMagnitude(magnitude, negative), format, culture);
    if (precision > 99) BadFormat(format);
    char upper = static_cast<char>(letter & ~0x20);
    Digits n = FromMagnitude(magnitude, negative);
    switch (upper) {
        case 'D': {
            std::string d = std::to_string(magnitude);
            if (precision > static_cast<int>(d.size())) d.insert(0, precision - d.size(), '0');
            return (negative ? culture.negativeSign : "") + d;
        }
        case 'X': {
            std::uint64_t mask = width >= 64 ? ~0ull : ((1ull << width) - 1);
            std::uint64_t v = raw & mask;
            static const char* kUpper = "0123456789ABCDEF";
            static const char* kLower = "0123456789abcdef";
            const char* table = letter == 'X' ? kUpper : kLower;
            std::string d;
            do {
                d.insert(d.begin(), table[v & 15]);
                v >>= 4;
            } while (v);
            if (precision > static_cast<int>(d.size())) d.insert(0, precision - d.size(), '0');
            return d;
        }
        case 'N':
            return FormatFixed(n, precision < 0 ? 2 : precision, true, culture);
        case 'F':
            return FormatFixed(n, precision < 0 ? 2 : precision, false, culture);
        case 'P': {
            if (!n.IsZero()) n.scale += 2;
            return Percent(FormatFixed(n, precision < 0 ? 2 : precision, true, culture), culture);
        }
        case 'E': {
            int p = precision < 0 ? 6 : precision;
            RoundAt(n, p + 1);
            return FormatScientific(n, p, letter, culture);
        }
        case 'G':
        case 'R': {
            if (precision <= 0 || upper == 'R') return FormatGeneral(n, 1000, letter, culture);
            RoundAt(n, precision);
            return FormatGeneral(n, precision, letter, culture);
        }
        default:
            BadFormat(format);
    }
}

std::string NumberFormat::Format(double value, std::string_view format,
                                 const CultureInfo& culture) {
    return FormatFloating(value, format, culture);
}

std::string NumberFormat::Format(float value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(value, format, culture);
}

std::optional<std::int64_t> NumberFormat::ParseInt64(std::string_view text,
                                                     const CultureInfo& culture) {
    auto parts = ParseIntegerParts(text, culture);
    if (!parts) return std::nullopt;
    auto [negative, magnitude] = *parts;
    constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(INT64_MAX);
    if (!negative) {
        if (magnitude > kMaxPositive) return std::nullopt;
        return static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > kMaxPositive + 1) return std::nullopt;
    return static_cast<std::int64_t>(0 - magnitude);
}

std::optional<std::uint64_t> NumberFormat::ParseUInt64(std::string_view text,
                                                       const CultureInfo& culture) {
    auto parts = ParseIntegerParts(text, culture);
    if (!parts) return std::nullopt;
    auto [negative, magnitude] = *parts;
    if (negative && magnitude != 0) return std::nullopt;
    return magnitude;
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text, const CultureInfo& culture) {
    return ParseFloating<double>(text, culture);
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text, const CultureInfo& culture) {
    return ParseFloating<float>(text, culture);
}

}  // namespace Vornex
