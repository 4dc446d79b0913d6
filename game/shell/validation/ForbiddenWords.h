// The forbidden-word list of name entry: comma-separated lines whose second field is the word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarvik {

class ForbiddenWords {
public:
    ForbiddenWords() = default;
    // Lines end at "\n", "\r\n" or "\r". A line with fewer than two fields or an empty word
    // is skipped, so one bad line never blocks every name.
    static ForbiddenWords Parse(std::string_view text);
    // The list shipped with the client; empty (every name allowed) when it is missing.
    static ForbiddenWords LoadFromResources(const std::string& path = "Unit/NgWords");

    // The first listed word that the text contains (exact, case-sensitive), or null.
    const std::string* FindIn(std::string_view text) const;
    bool Contains(std::string_view text) const { return FindIn(text) != nullptr; }
    const std::vector<std::string>& Words() const { return words_; }

    // Any character below U+0081, in U+F8F0..U+F8F3, or a half-width katakana form
    // (U+FF61..U+FF9F): what a name may not hold. Invalid UTF-8 counts as single-byte.
    static bool ContainsOneByteChar(std::string_view utf8);
    // The text without characters beyond the basic multilingual plane (those that need a
    // surrogate pair in UTF-16, such as emoji).
    static std::string WithoutSurrogatePairs(std::string_view utf8);

private:
    std::vector<std::string> words_;
};

}  // namespace Tarvik
