/*
 * Reads a truth value by trimming the decoded text and comparing it with the two accepted words,
 * ignoring case.
 */
#include "framework/ext/ExBoolean.h"

#include <string>

#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/Unicode.h"

namespace Vornex {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Unicode::ToLowerInvariant(static_cast<unsigned char>(a[i])) !=
            Unicode::ToLowerInvariant(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

bool ExBoolean::ToBoolean(std::string_view text) {
    // Only a text of no length is false here; one of nothing but white space trims to empty,
    // matches neither word and throws.
    if (text.empty()) return false;
    // Trimming works on code points so that multi-byte white space is recognized; NUL characters
    // at either end go too.
    std::u32string cps = Unicode::ToCodePoints(text);
    std::size_t b = 0, e = cps.size();
    while (b < e && (Unicode::IsWhiteSpace(cps[b]) || cps[b] == 0)) ++b;
    while (e > b && (Unicode::IsWhiteSpace(cps[e - 1]) || cps[e - 1] == 0)) --e;
    std::string trimmed = Unicode::FromCodePoints(std::u32string_view(cps).substr(b, e - b));
    if (EqualsIgnoreCase(trimmed, "True")) return true;
    if (EqualsIgnoreCase(trimmed, "False")) return false;
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace Vornex
