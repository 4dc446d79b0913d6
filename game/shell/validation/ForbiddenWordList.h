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
    // Lines with fewer than two fields, or an empty word, are skipped: such a line would
    // otherwise refuse every name or none at random.
    static ForbiddenWordList Parse(std::string_view text);
    // The shipped list; empty when the resource is missing.
    static ForbiddenWordList Load();

    // The first word, in line order, that occurs in the name.
    std::optional<std::string> FindIn(std::string_view name) const;
    const std::vector<std::vector<std::string>>& Lines() const { return lines_; }

private:
    std::vector<std::vector<std::string>> lines_;
};

}  // namespace Tarvik
