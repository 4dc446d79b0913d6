#include "framework/ext/ExString.h"

#include <atomic>
#include <cmath>
#include <random>

#include "engine/core/ComponentRegistry.h"
#include "framework/ext/ExNumber.h"
#include "framework/ext/NumberFormat.h"
#include "framework/ext/Regex.h"
#include "framework/ext/Unicode.h"
#include "framework/random/ExRandom.h"
#include "framework/random/SubtractiveRandom.h"

namespace Vornex {

namespace {

template <class Test>
bool AllCharacters(std::string_view text, Test test) {
    if (text.empty()) return false;
    for (char32_t c : Unicode::ToCodePoints(text))
        if (!test(c)) return false;
    return true;
}

bool IsHiraganaChar(char32_t c) {
    return (c >= 0x3041 && c <= 0x30A0) || c == 0x30FC;
}

bool IsZenkakuKatakanaChar(char32_t c) {
    return (c >= 0x3099 && c <= 0x309C) || (c >= 0x30A0 && c <= 0x30FF) ||
           (c >= 0x31F0 && c <= 0x31FF);
}

bool IsKatakanaChar(char32_t c) {
    return IsZenkakuKatakanaChar(c) || (c >= 0xFF65 && c <= 0xFF9F);
}

bool IsOneByteChar(char32_t c) {
    return c <= 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xFF61 && c <= 0xFF9F);
}

std::string TrimWhiteSpace(std::string_view text) {
    std::u32string cps = Unicode::ToCodePoints(text);
    std::size_t b = 0, e = cps.size();
    while (b < e && Unicode::IsWhiteSpace(cps[b])) ++b;
    while (e > b && Unicode::IsWhiteSpace(cps[e - 1])) --e;
    return Unicode::FromCodePoints(std::u32string_view(cps).substr(b, e - b));
}

// A new clock-seeded generator per call; the counter keeps calls in one millisecond apart.
std::string Generate(int length, std::string_view alphabet) {
    static std::atomic<std::uint32_t> calls{0};
    std::uint32_t seed = static_cast<std::uint32_t>(SubtractiveRandom::UptimeMilliseconds()) +
                         calls.fetch_add(1) * 7919u;
    ExRandom::RandomImpl random(static_cast<std::int32_t>(seed & 0x7FFFFFFF));
    std::string out;
    for (int i = 0; i < length; ++i)
        out += alphabet[random.Next(static_cast<int>(alphabet.size()))];
    return out;
}

}  // namespace

std::string ExString::SubstringBeforeLast(std::string_view text, std::string_view separator) {
    if (text.empty() || separator.empty()) return std::string(text);
    auto pos = text.rfind(separator);
    return std::string(pos == std::string_view::npos ? text : text.substr(0, pos));
}

std::string ExString::SubStringAfter(std::string_view text, std::string_view separator) {
    if (text.empty()) return std::string(text);
    auto pos = text.find(separator);
    if (pos == std::string_view::npos) return {};
    return std::string(text.substr(pos + separator.size()));
}

std::string ExString::SubStringAfterLast(std::string_view text, std::string_view separator) {
    if (text.empty()) return std::string(text);
    if (separator.empty()) return {};
    auto pos = text.rfind(separator);
    if (pos == std::string_view::npos || pos + separator.size() == text.size()) return {};
    return std::string(text.substr(pos + separator.size()));
}

std::string ExString::RemoveStart(std::string_view text, std::string_view prefix) {
    if (text.empty() || prefix.empty()) return std::string(text);
    if (text.substr(0, prefix.size()) == prefix) return std::string(text.substr(prefix.size()));
    return std::string(text);
}

std::string ExString::Rigth(std::string_view text, int length) {
    if (length < 0) return {};
    std::u16string units = Unicode::ToUtf16(text);
    if (static_cast<std::size_t>(length) >= units.size()) return std::string(text);
    std::u16string tail = units.substr(units.size() - length);
    if (!tail.empty() && tail[0] == u'0') tail.erase(0, 1);
    return Unicode::FromUtf16(tail);
}

std::string ExString::RemoveNewLine(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

std::string ExString::TrimContainsBom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    return std::string(text);
}

std::string ExString::DeleteWhitespace(std::string_view text) {
    std::u32string cps = Unicode::ToCodePoints(text);
    std::u32string kept;
    for (char32_t c : cps)
        if (!Unicode::IsWhiteSpace(c)) kept += c;
    if (kept.size() == cps.size()) return std::string(text);
    return Unicode::FromCodePoints(kept);
}

int ExString::GetCountChar(std::string_view text, char32_t character) {
    int n = 0;
    for (char32_t c : Unicode::ToCodePoints(text))
        if (c == character) ++n;
    return n;
}

std::string ExString::D2ToString(int value) {
    return NumberFormat::Format(value, "D2", CultureInfo::CurrentCulture());
}

std::string ExString::D2ToString(std::string_view text) {
    if (text.empty()) return {};
    return D2ToString(ExNumber::ToInt(text, 0));
}

std::string ExString::WithComma(int value) {
    return NumberFormat::Format(value, "N0", CultureInfo::CurrentCulture());
}

std::string ExString::WithComma(std::int64_t value) {
    return NumberFormat::Format(value, "N0", CultureInfo::CurrentCulture());
}

std::string ExString::IntToString(int value) {
    return NumberFormat::Format(value, "", CultureInfo::CurrentCulture());
}

std::string ExString::FormatByteToString(std::int64_t amount, int rounding) {
    if (rounding < 0 || rounding > 99)
        throw ArgumentOutOfRangeError("rounding", "Rounding digits must be between 0 and 99.");
    float v = static_cast<float>(amount);
    float quotient;
    const char* unit;
    if (v >= 0x1p60f) {
        quotient = v / 0x1p60f, unit = " EB";
    } else if (v >= 0x1p50f) {
        quotient = v / 0x1p50f, unit = " PB";
    } else if (v >= 0x1p40f) {
        quotient = v / 0x1p40f, unit = " TB";
    } else if (v >= 0x1p30f) {
        quotient = v / 0x1p30f, unit = " GB";
    } else if (amount < (1 << 20)) {
        if (amount < 1024)
            return NumberFormat::Format(amount, "", CultureInfo::CurrentCulture()) + " B";
        quotient = v / 0x1p10f, unit = " KB";
    } else {
        quotient = v / 0x1p20f, unit = " MB";
    }
    // Nearest whole number, halves to the even neighbour (the default rounding mode).
    double whole = std::nearbyint(static_cast<double>(quotient));
    return NumberFormat::Format(whole, "F" + std::to_string(rounding),
                                CultureInfo::CurrentCulture()) +
           unit;
}

std::string ExString::SnakeToUpperCamel(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::string out;
    while (!text.empty()) {
        auto pos = text.find('_');
        std::string_view part = text.substr(0, pos);
        text = pos == std::string_view::npos ? std::string_view() : text.substr(pos + 1);
        if (part.empty()) continue;
        std::u32string cps = Unicode::ToCodePoints(part);
        cps[0] = Unicode::ToUpperInvariant(cps[0]);
        out += Unicode::FromCodePoints(cps);
    }
    return out;
}

std::string ExString::SnakeToLowerCamel(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::u32string cps = Unicode::ToCodePoints(SnakeToUpperCamel(text));
    if (cps.empty()) return {};
    cps[0] = Unicode::ToLowerInvariant(cps[0]);
    return Unicode::FromCodePoints(cps);
}

std::string ExString::SplitCamelCase(std::string_view text) {
    if (text.empty()) return std::string(text);
    static const Regex upperRun("(\\P{Ll})(\\P{Ll}\\p{Ll})");
    static const Regex lowerUpper("(\\p{Ll})(\\P{Ll})");
    std::string spaced = lowerUpper.Replace(upperRun.Replace(text, "$1 $2"), "$1 $2");
    std::u32string cps = Unicode::ToCodePoints(spaced);
    if (!cps.empty()) cps[0] = Unicode::ToUpperInvariant(cps[0]);
    return Unicode::FromCodePoints(cps);
}

bool ExString::IsMailAddress(std::string_view text) {
    if (text.empty()) return false;
    static const Regex mail("^[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}$", Regex::IgnoreCase);
    return mail.IsMatch(text);
}

bool ExString::IsHiragana(std::string_view text) {
    return AllCharacters(text, IsHiraganaChar);
}

bool ExString::IsKatakana(std::string_view text) {
    return AllCharacters(text, IsKatakanaChar);
}

bool ExString::IsZenkakuKatakana(std::string_view text) {
    return AllCharacters(text, IsZenkakuKatakanaChar);
}

bool ExString::IsHiraganaAndKatakana(std::string_view text) {
    return AllCharacters(text, [](char32_t c) { return IsHiraganaChar(c) || IsKatakanaChar(c); });
}

bool ExString::ContainsOneByteChar(std::string_view text) {
    for (char32_t c : Unicode::ToCodePoints(text))
        if (IsOneByteChar(c)) return true;
    return false;
}

bool ExString::IsRangeByLength(std::string_view text, int min, int max) {
    if (text.empty()) return false;
    long long length = static_cast<long long>(Unicode::Utf16Length(text));
    return min <= length && length <= max;
}

bool ExString::IsRangeByLengthWithTrim(std::string_view text, int min, int max) {
    return IsRangeByLength(TrimWhiteSpace(text), min, max);
}

bool ExString::ContainsProhibitedCharacter(std::string_view text,
                                           const std::vector<std::string>& prohibited) {
    for (auto& p : prohibited)
        if (text.find(p) != std::string_view::npos) return true;
    return false;
}

std::string ExString::GenerateNumericChars(int length) {
    return Generate(length, "0123456789");
}

std::string ExString::GeneratePassword(int length) {
    return Generate(length, "0123456789abcdefghijklmnopqrstuvwxyz");
}

std::string ExString::GenerateUniqueID(int length) {
    return Generate(length, "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

std::string ExString::GenerateUUID() {
    std::random_device device;
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        std::uint32_t r = device();
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 15];
    }
    return out;
}

std::optional<std::string> ExString::ToType(std::string_view className) {
    if (engine::ComponentRegistry::Contains(className)) return std::string(className);
    return std::nullopt;
}

}  // namespace Vornex
