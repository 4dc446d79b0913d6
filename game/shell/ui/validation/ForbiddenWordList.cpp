/*
 * Turns a comma-separated text into kept lines of fields and searches names for the second field
 * of each. Parsing cuts lines, splits them and filters them, so the search can rely on a non-empty
 * word at index 1.
 */
#include "game/shell/ui/validation/ForbiddenWordList.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace Tarvik {

namespace {

// Keeps empty fields: "7,abc," gives "7", "abc" and "", and an empty line gives one empty field.
std::vector<std::string> Split(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(separator, start);
        // Without a further separator the length is larger than what remains, and substr cuts it
        // to the end of the line.
        fields.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

}  // namespace

ForbiddenWordList ForbiddenWordList::Parse(std::string_view text) {
    ForbiddenWordList list;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        std::string_view line = text.substr(start, end - start);
        // A "\r\n" pair is stepped over as one line end: in "1,foo\r\n2,bar" the end is at 5 and
        // the next line starts at 7.
        if (end == std::string_view::npos)
            start = text.size();
        else
            start =
                end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        std::vector<std::string> fields = Split(line, ',');
        // An empty word would be found at position 0 of any text. Words are not trimmed, so a
        // space beside the comma belongs to the word.
        if (fields.size() < 2 || fields[1].empty()) continue;
        list.lines_.push_back(std::move(fields));
    }
    return list;
}

ForbiddenWordList ForbiddenWordList::Load(const std::string& resource) {
    auto asset = engine::Resources::Load<engine::TextAsset>(resource);
    return asset ? Parse(asset->Text()) : ForbiddenWordList();
}

std::optional<std::string> ForbiddenWordList::FindIn(std::string_view text) const {
    // Reading index 1 relies on Parse having dropped shorter lines. An empty list finds nothing.
    for (const auto& fields : lines_)
        if (text.find(fields[1]) != std::string_view::npos) return fields[1];
    return std::nullopt;
}

std::vector<std::string> ForbiddenWordList::Words() const {
    std::vector<std::string> words;
    words.reserve(lines_.size());
    for (const auto& fields : lines_) words.push_back(fields[1]);
    return words;
}

}  // namespace Tarvik
