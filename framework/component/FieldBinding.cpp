/*
 * Supplies the name conversion and the case-blind comparison that match node names to field names.
 * Comparison tries exact equality, then a bytewise pass for plain ASCII, and decodes to code
 * points only when either name has other characters.
 */
#include "framework/component/FieldBinding.h"

#include "framework/ext/ExString.h"
#include "framework/ext/Unicode.h"

namespace Vornex {

std::string BindingCamelName(std::string_view name) {
    return ExString::SnakeToLowerCamel(name);
}

namespace {
bool IsAscii(std::string_view s) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    if (IsAscii(a) && IsAscii(b)) {  // the usual node and field names
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
        return true;
    }
    std::u32string x = Unicode::ToCodePoints(a);
    std::u32string y = Unicode::ToCodePoints(b);
    // Case is mapped one code point at a time, so names of different lengths never match: "ß" does
    // not equal "SS".
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Unicode::ToUpperInvariant(x[i]) != Unicode::ToUpperInvariant(y[i])) return false;
    return true;
}

}  // namespace Vornex
