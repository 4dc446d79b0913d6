// The forbidden words of player and party names: a text of lines "<id>,<word>[,...]", read
// once, matched as substrings in line order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik {

class ForbiddenWordList {
public:
    // The list shipped with the client.
    static constexpr const char* kResource = "Text/ng_word";

    ForbiddenWordList() = default;
    // Lines end at "\n", "\r\n" or "\r". Lines with fewer than two fields, or an empty word,
    // are skipped: such a line would otherwise refuse every name or none at random.
    static ForbiddenWordList Parse(std::string_view text);
    // A shipped list; empty (every name allowed) when the resource is missing.
    static ForbiddenWordList Load(const std::string& resource = kResource);

    // The first word, in line order, that occurs in the text (exact, case-sensitive).
    std::optional<std::string> FindIn(std::string_view text) const;
    bool Contains(std::string_view text) const { return FindIn(text).has_value(); }
    // Every kept line's fields, and its words (the second fields), in line order.
    const std::vector<std::vector<std::string>>& Lines() const { return lines_; }
    std::vector<std::string> Words() const;

private:
    std::vector<std::vector<std::string>> lines_;
};

}  // namespace Tarvik
