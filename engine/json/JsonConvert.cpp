/*
 * Turns a value of one kind into a number, flag or text, or throws a JsonConvertError whose reason
 * tells a bad format, an overflow, a wrong kind and a null apart. The header's inline functions
 * settle the usual kind and come here for the rest: the Other functions switch on the kind and
 * pass strings to the throwing Parse functions. Those build on the same parsers as the Try
 * functions, so both accept the same texts. No state is kept between calls, so they may come in
 * any order.
 */
#include "engine/json/JsonConvert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/JsonWriter.h"

namespace engine {

namespace {
using Reason = JsonConvertError::Reason;

// The view is narrowed in place and nothing is copied, so the result points into the caller's
// text. A text of white space alone comes back empty, which the number parsers then refuse as a
// format error.
std::string_view Trim(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Being noreturn, this lets callers end a switch case or a whole function with it and need no
// dummy return value.
[[noreturn]] void Fail(Reason reason, const std::string& message) {
    throw JsonConvertError(reason, message);
}

// Null gets its own reason, so a catcher can tell a missing value from one of the wrong kind.
[[noreturn]] void Incompatible(const JsonView& value, const char* target) {
    if (value.IsNull()) Fail(Reason::Null, std::string("null cannot be converted to ") + target);
    Fail(Reason::InvalidCast,
         std::string("a ") + JsonKindName(value.Kind()) + " cannot be converted to " + target);
}

// Format wins over Overflow: a text with a stray character is no integer, however many digits it
// has.
enum class IntParse { Ok, Format, Overflow };

// Writes out only when it returns Ok; callers leave their variable uninitialised and must check
// the result before reading it.
IntParse ParseInteger(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches the empty text and also a lone sign, which the loop below would otherwise accept as
    // 0.
    if (text.empty()) return IntParse::Format;
    // Magnitude in unsigned arithmetic, so the most negative value parses without overflow.
    std::uint64_t magnitude = 0;
    // An overflow is only noted and the scan goes on, because a later character may still make the
    // text a format error: twenty nines followed by x give Format, not Overflow.
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') return IntParse::Format;
        auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With the
        // maximum 18446744073709551615, a magnitude of 1844674407370955161 may still take the
        // digit 5 but not 6.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + digit;
    }
    constexpr auto kMaxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The negative side reaches one further: 9223372036854775808 overflows, while
    // -9223372036854775808 is accepted.
    if (overflow || magnitude > kMaxPositive + (negative ? 1 : 0)) return IntParse::Overflow;
    // Negating while still unsigned is defined even for the magnitude 2^63, whose positive form no
    // signed 64-bit integer can hold.
    out =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return IntParse::Ok;
}

// The range is checked after rounding, so a value just outside that rounds back inside is
// accepted. The upper bound is exclusive because the largest 64-bit integer has no exact double,
// while 2^63 has one.
std::int64_t RoundToInt64(double d, double lo, double hiExclusive, const char* target) {
    double r = std::nearbyint(d);  // the default rounding mode: halves go to the even neighbour
    // Written as a negated "in range" test so that NaN, for which both comparisons are false,
    // fails here too and never reaches the cast.
    if (!(r >= lo && r < hiExclusive))
        Fail(Reason::Overflow,
             "the number " + *JsonValue(d).TextForm() + " is outside the range of " + target);
    return static_cast<std::int64_t>(r);
}

std::string NumberText(double d) {
    return *JsonValue(d).TextForm();
}
}  // namespace

std::optional<std::int64_t> JsonConvert::TryParseInt64(std::string_view text) {
    std::int64_t v;
    if (ParseInteger(text, v) != IntParse::Ok) return std::nullopt;
    return v;
}

// Parses at 64 bits and then narrows, so a text such as 3000000000 is refused by the range test
// and not cut down to its low bits.
std::optional<std::int32_t> JsonConvert::TryParseInt32(std::string_view text) {
    auto v = TryParseInt64(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// ParseInteger trims its own copy of the view, so the error quotes the text as given, white space
// included.
std::int64_t JsonConvert::ParseInt64(std::string_view text) {
    std::int64_t v;
    switch (ParseInteger(text, v)) {
        case IntParse::Ok:
            return v;
        case IntParse::Overflow:
            Fail(Reason::Overflow,
                 "the text " + Quote(text) + " is outside the range of a 64-bit integer");
        case IntParse::Format:
            break;
    }
    Fail(Reason::Format, "the text " + Quote(text) + " is not an integer");
}

// A text beyond even 64 bits fails inside ParseInt64, and its message then names the 64-bit range;
// both cases carry the Overflow reason.
std::int32_t JsonConvert::ParseInt32(std::string_view text) {
    auto v = ParseInt64(text);
    if (v < INT32_MIN || v > INT32_MAX)
        Fail(Reason::Overflow,
             "the text " + Quote(text) + " is outside the range of a 32-bit integer");
    return static_cast<std::int32_t>(v);
}

std::optional<double> JsonConvert::TryParseDouble(std::string_view text) {
    text = Trim(text);
    // "NaN" and "Infinity" are refused like "inf": no stored number may be one, since the
    // writer has no form for it and the table could never be saved again.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // The emptiness test comes after the plus sign is dropped, so a lone "+" is refused as well.
    // The sign has to go because from_chars does not accept a leading plus.
    if (text.empty()) return std::nullopt;
    // from_chars also takes "inf" and "nan", which are no decimal numbers here.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
            return std::nullopt;
    double v;
    auto res =
        std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // must be checked: "1.5.2" would otherwise read as 1.5.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

double JsonConvert::ParseDouble(std::string_view text) {
    if (auto v = TryParseDouble(text)) return *v;
    auto t = Trim(text);
    if (!t.empty()) {
        // Distinguish a number too large for a double from a text that is no number.
        double v;
        auto s = t.front() == '+' ? t.substr(1) : t;
        auto res = std::from_chars(s.data(), s.data() + s.size(), v);
        // Both conditions are needed: "1e999" is a complete number out of range, but "1e999e"
        // leaves a character over and falls through to the format error. A text like "inf" parses
        // without an error code here and so is a format error too.
        if (res.ec == std::errc::result_out_of_range && res.ptr == s.data() + s.size())
            Fail(Reason::Overflow, "the text " + Quote(text) + " is outside the range of a double");
    }
    Fail(Reason::Format, "the text " + Quote(text) + " is not a number");
}

std::optional<bool> JsonConvert::TryParseBool(std::string_view text) {
    text = Trim(text);
    // Only the first argument is lowered, so the second must be given in lower case.
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        return true;
    };
    if (equalsNoCase(text, "true")) return true;
    if (equalsNoCase(text, "false")) return false;
    return std::nullopt;
}

// Digits are not taken here: the number 1 converts to true, but the text "1" is a format error.
bool JsonConvert::ParseBool(std::string_view text) {
    if (auto v = TryParseBool(text)) return *v;
    Fail(Reason::Format, "the text " + Quote(text) + " is not True or False");
}

std::int64_t JsonConvert::ToInt64Other(const JsonView& value) {
    switch (value.Kind()) {
        case JsonKind::Integer:
            return value.AsInteger();
        case JsonKind::Double:
            return RoundToInt64(value.AsDouble(), -9223372036854775808.0, 9223372036854775808.0,
                                "a 64-bit integer");
        case JsonKind::String:
            return ParseInt64(value.AsString());
        case JsonKind::Bool:
            return value.AsBool() ? 1 : 0;
        default:
            Incompatible(value, "a 64-bit integer");
    }
}

// Integers in range are returned by the inline ToInt32, so an integer arriving from there is one
// that does not fit.
std::int32_t JsonConvert::ToInt32Other(const JsonView& value) {
    switch (value.Kind()) {
        case JsonKind::Integer: {
            auto v = value.AsInteger();
            if (v < INT32_MIN || v > INT32_MAX)
                Fail(Reason::Overflow, "the integer " + std::to_string(v) +
                                           " is outside the range of a 32-bit integer");
            return static_cast<std::int32_t>(v);
        }
        // Halves go to the even neighbour before the range test: 2.5 gives 2 and 3.5 gives 4,
        // while 2147483647.5 becomes 2147483648 and is refused.
        case JsonKind::Double:
            return static_cast<std::int32_t>(
                RoundToInt64(value.AsDouble(), -2147483648.0, 2147483648.0, "a 32-bit integer"));
        case JsonKind::String:
            return ParseInt32(value.AsString());
        case JsonKind::Bool:
            return value.AsBool() ? 1 : 0;
        default:
            Incompatible(value, "a 32-bit integer");
    }
}

double JsonConvert::ToDoubleOther(const JsonView& value) {
    switch (value.Kind()) {
        case JsonKind::Integer:
            return static_cast<double>(value.AsInteger());
        case JsonKind::Double: {
            double d = value.AsDouble();
            // A model value can hold an infinity or NaN although the text parser refuses them, so
            // they are stopped here.
            if (!std::isfinite(d))
                Fail(Reason::Overflow, "the number " + NumberText(d) + " is not finite");
            return d;
        }
        case JsonKind::String:
            return ParseDouble(value.AsString());
        case JsonKind::Bool:
            return value.AsBool() ? 1.0 : 0.0;
        default:
            Incompatible(value, "a number");
    }
}

float JsonConvert::ToFloatOther(const JsonView& value) {
    // Integers go straight to float; going through double first could round twice and end on a
    // different neighbour.
    if (value.IsInteger()) return static_cast<float>(value.AsInteger());
    // Narrowing beyond the float range would give an infinity, which no file can hold.
    double d = ToDouble(value);
    auto f = static_cast<float>(d);
    if (std::isinf(f))
        Fail(Reason::Overflow, "the number " + NumberText(d) + " is outside the range of a float");
    return f;
}

bool JsonConvert::ToBoolOther(const JsonView& value) {
    switch (value.Kind()) {
        case JsonKind::Integer:
            return value.AsInteger() != 0;
        case JsonKind::Double:
            return value.AsDouble() != 0.0;
        case JsonKind::String:
            return ParseBool(value.AsString());
        case JsonKind::Bool:
            return value.AsBool();
        default:
            Incompatible(value, "a boolean");
    }
}

std::optional<std::string> JsonConvert::ToText(const JsonView& value) {
    // Must come first, since TextForm has a placeholder text for lists and dictionaries that would
    // otherwise be taken as the field's text.
    if (value.IsList() || value.IsDict()) Incompatible(value, "a text");
    if (value.IsString()) return std::string(ValidText(value.AsString()));
    // Null gives an empty optional here and not an error. The other forms are plain ASCII, so only
    // strings need the UTF-8 check.
    return value.TextForm();
}

// Returns the same view it was given, so the result lives only as long as the caller's text.
std::string_view JsonConvert::ValidText(std::string_view text) {
    if (auto bad = JsonWriter::InvalidUtf8At(text); bad != std::string::npos)
        Fail(Reason::Format, "the text is not valid UTF-8 at byte " + std::to_string(bad));
    return text;
}

// The model overloads wrap the value in a view, so one set of rules serves both forms.
std::int32_t JsonConvert::ToInt32(const JsonValue& value) {
    return ToInt32(JsonView(value));
}
std::int64_t JsonConvert::ToInt64(const JsonValue& value) {
    return ToInt64(JsonView(value));
}
float JsonConvert::ToFloat(const JsonValue& value) {
    return ToFloat(JsonView(value));
}
double JsonConvert::ToDouble(const JsonValue& value) {
    return ToDouble(JsonView(value));
}
bool JsonConvert::ToBool(const JsonValue& value) {
    return ToBool(JsonView(value));
}
std::optional<std::string> JsonConvert::ToText(const JsonValue& value) {
    return ToText(JsonView(value));
}

}  // namespace engine
