/*
 * Turns a comma-separated word list into words_ and searches names for those words in the order
 * they were read. LoadFromResources fetches the text and hands it to Parse, and FindIn then works
 * on the result. The two static UTF-8 helpers don't touch the list: they walk a string through
 * NextCodePoint, which moves the index forward even on malformed bytes, so their loops end.
 */
#include "game/shell/validation/ForbiddenWords.h"

#include <cstdint>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace Tarvik {

namespace {

// One code point from UTF-8 at `i` (advanced past it); nullopt for a malformed sequence.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A stray continuation byte gives length 0, and a sequence cut off by the end of the text
    // fails the size test. Skipping one byte lets the caller pick up again at the next byte.
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return std::nullopt;
    }
    // The mask keeps the lead byte's payload bits: for three bytes 0x7F >> 3 is 0x0F. E3 81 82
    // gives 3, then 0xC1, then U+3042.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

ForbiddenWords ForbiddenWords::Parse(std::string_view text) {
    ForbiddenWords list;
    std::size_t start = 0;
    // The test is <= because a text ending in a line break leaves start equal to the size; that
    // last empty line has no comma and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        const std::size_t first = line.find(',');
        if (first != std::string_view::npos) {
            // For "3,abc,x" rest is "abc,x" and the word "abc"; later fields are ignored.
            std::string_view rest = line.substr(first + 1);
            std::string_view word = rest.substr(0, rest.find(','));
            if (!word.empty()) list.words_.emplace_back(word);
        }
        if (end == std::string_view::npos) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return list;
}

ForbiddenWords ForbiddenWords::LoadFromResources(const std::string& path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    return asset ? Parse(asset->Text()) : ForbiddenWords();
}

// The pointer refers into words_, so it is valid only while this list lives unchanged.
const std::string* ForbiddenWords::FindIn(std::string_view text) const {
    for (const std::string& word : words_)
        if (text.find(word) != std::string_view::npos) return &word;
    return nullptr;
}

bool ForbiddenWords::ContainsOneByteChar(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        auto cp = NextCodePoint(utf8, i);
        if (!cp) return true;
        // "A" (U+0041) matches, while the full-width form U+FF21 does not.
        if (*cp < 0x81 || (*cp >= 0xF8F0 && *cp <= 0xF8F3) || (*cp >= 0xFF61 && *cp <= 0xFF9F))
            return true;
    }
    return false;
}

std::string ForbiddenWords::WithoutSurrogatePairs(std::string_view utf8) {
    std::string kept;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t from = i;
        auto cp = NextCodePoint(utf8, i);
        // Kept characters are copied as their original bytes. Malformed bytes are dropped along
        // with code points such as U+1F600.
        if (cp && *cp <= 0xFFFF) kept.append(utf8.substr(from, i - from));
    }
    return kept;
}

}  // namespace Tarvik
