// UTF-8 texts read as Unicode code points and UTF-16 code units, and the white-space test.
#pragma once

#include <string>
#include <string_view>

namespace Vornex {

class Unicode {
public:
    Unicode() = delete;

    // Invalid UTF-8 sequences read as U+FFFD, one per bad byte.
    static std::u32string ToCodePoints(std::string_view utf8);
    static std::u16string ToUtf16(std::string_view utf8);
    // Lone surrogates are written as U+FFFD.
    static std::string FromUtf16(std::u16string_view utf16);
    static std::string FromCodePoint(char32_t cp);
    static std::string FromCodePoints(std::u32string_view cps);
    // The text's length in UTF-16 code units, as the client's texts count characters.
    static std::size_t Utf16Length(std::string_view utf8);
    // The Unicode white-space test (separator categories and the control white spaces).
    static bool IsWhiteSpace(char32_t cp);
    // Upper-cases letters of Basic Latin and Latin-1 independently of any culture.
    static char32_t ToUpperInvariant(char32_t cp);
    static char32_t ToLowerInvariant(char32_t cp);
};

}  // namespace Vornex
