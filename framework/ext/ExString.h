// Text helpers: cuts, number texts, composite formatting, case conversion and name checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ext/CompositeFormat.h"

namespace Vornex {

// Texts are UTF-8; lengths and character tests count UTF-16 code units as the client's texts do.
// A missing (null) text is the empty text here.
class ExString {
public:
    ExString() = delete;

    static constexpr int INDEX_NOT_FOUND = -1;
    static constexpr std::string_view EMPTY = "";

    static bool IsEmpty(std::string_view text) { return text.empty(); }
    static bool IsEmpty(const char* text) { return !text || !*text; }
    static bool IsNotEmpty(std::string_view text) { return !text.empty(); }
    static bool IsNotEmpty(const char* text) { return !IsEmpty(text); }

    static std::string SubstringBeforeLast(std::string_view text, std::string_view separator);
    static std::string SubStringAfter(std::string_view text, std::string_view separator);
    static std::string SubStringAfterLast(std::string_view text, std::string_view separator);
    static std::string RemoveStart(std::string_view text, std::string_view prefix);
    // The last `length` characters, without one leading "0".
    static std::string Rigth(std::string_view text, int length);
    static std::string RemoveNewLine(std::string_view text);
    static std::string TrimContainsBom(std::string_view text);
    static std::string DeleteWhitespace(std::string_view text);
    static int GetCountChar(std::string_view text, char32_t character);

    // At least two digits: 5 gives 05, -5 gives -05.
    static std::string D2ToString(int value);
    // The text read as an int (0 when it does not parse), then as above; empty stays empty.
    static std::string D2ToString(std::string_view text);
    static std::string D2ToString(const char* text) {
        return D2ToString(std::string_view(text ? text : ""));
    }
    // Thousands separators, no decimals ("N0") in the current culture.
    static std::string WithComma(int value);
    static std::string WithComma(std::int64_t value);
    static std::string IntToString(int value);
    // A byte count in B, KB, MB, GB, TB, PB or EB with `rounding` decimals.
    static std::string FormatByteToString(std::int64_t amount, int rounding);

    // Composite formatting of one to six arguments in the current culture.
    template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 6) static std::string
        Format(std::string_view format, const Args&... args) {
        return CompositeFormat::Format(format, args...);
    }

    static std::string SnakeToUpperCamel(std::string_view text);
    static std::string SnakeToLowerCamel(std::string_view text);
    static std::string SplitCamelCase(std::string_view text);

    static bool IsMailAddress(std::string_view text);
    static bool IsHiragana(std::string_view text);
    static bool IsKatakana(std::string_view text);
    static bool IsZenkakuKatakana(std::string_view text);
    static bool IsHiraganaAndKatakana(std::string_view text);
    static bool ContainsOneByteChar(std::string_view text);
    static bool IsRangeByLength(std::string_view text, int min, int max);
    static bool IsRangeByLengthWithTrim(std::string_view text, int min, int max);
    static bool ContainsProhibitedCharacter(std::string_view text,
                                            const std::vector<std::string>& prohibited);

    static std::string GenerateNumericChars(int length);
    static std::string GeneratePassword(int length);
    static std::string GenerateUniqueID(int length);
    // A random version-4 identifier, 36 lowercase characters with hyphens.
    static std::string GenerateUUID();
    // The registered component class of that name, or nothing.
    static std::optional<std::string> ToType(std::string_view className);
};

}  // namespace Vornex
