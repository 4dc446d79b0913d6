/*
 * Judges a name given as UTF-8 and supplies the message and dialog for a refusal. The
 * character-level helpers share one decoder, which moves an index forward and reports malformed
 * input as no value, so each of them decides what a bad byte means. Check runs its tests in a
 * fixed order and returns the first refusal.
 */
#include "game/shell/ui/validation/NameValidator.h"

#include <cstdint>
#include <optional>

#include "game/shell/ui/dialogs/DialogWait.h"

namespace Tarvik {

namespace {

// One code point from UTF-8 at `i` (advanced past it); nullopt for anything but the shortest
// form of a scalar value: a stray or cut sequence, an overlong form, an encoded surrogate, or
// a value above U+10FFFF. A malformed sequence advances by one byte.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // Zero marks a byte that cannot start a character: continuation bytes 0x80 to 0xBF, 0xC0 and
    // 0xC1, which could start just overlong forms, and 0xF5 upwards.
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    // Also catches a sequence cut off by the end of the text, so the loop below stays within it.
    if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
        ++i;
        return std::nullopt;
    }
    // The mask keeps the lead byte's payload bits. For E3 81 82 it leaves 3, then the loop makes
    // 0xC1 and finally 0x3042.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Stepping one byte lets the offending byte be read afresh: in E3 41 the first is
        // malformed and the second is still read as "A".
        if ((next & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the smallest value that needs that many bytes. E0 80 80 decodes
    // to 0, below 0x800, and is refused as overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

bool NameValidator::ContainsOneByteChar(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        auto cp = NextCodePoint(utf8, i);
        if (!cp) return true;
        // Full-width letters pass, such as U+FF21, while the half-width katakana U+FF71 is caught.
        if (*cp < 0x81 || (*cp >= 0xF8F0 && *cp <= 0xF8F3) || (*cp >= 0xFF61 && *cp <= 0xFF9F))
            return true;
    }
    return false;
}

std::string NameValidator::WithoutSurrogatePairs(std::string_view utf8) {
    std::string kept;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t from = i;
        // The decoder has moved the index past the character, so the bytes from the saved start up
        // to it are copied unchanged.
        auto cp = NextCodePoint(utf8, i);
        // Malformed bytes stay for the check to refuse with its dialog.
        if (!cp || *cp <= 0xFFFF) kept.append(utf8.substr(from, i - from));
    }
    return kept;
}

bool NameValidator::IsValidUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (!NextCodePoint(utf8, i)) return false;
    return true;
}

std::size_t NameValidator::Length(std::string_view utf8) {
    std::size_t count = 0;
    // Counts decoder steps, not bytes: a three-byte kana followed by a stray 0xFF gives 2.
    for (std::size_t i = 0; i < utf8.size(); ++count) NextCodePoint(utf8, i);
    return count;
}

NameValidator::ForbiddenType NameValidator::Check(std::string_view name) const {
    if (name.empty()) return ForbiddenType::BlankInputField;
    // Comes before the one-byte test, so a forbidden word in ASCII letters is reported as a
    // forbidden word.
    if (words_.FindIn(name)) return ForbiddenType::ContainsNGWord;
    if (ContainsOneByteChar(name)) return ForbiddenType::ContainsOneByteChar;
    // Malformed text was refused above, so this counts real characters: ten kana pass although
    // they take 30 bytes, and eleven are too long.
    if (Length(name) > static_cast<std::size_t>(kNameLengthLimit)) return ForbiddenType::TooLong;
    return ForbiddenType::None;
}

std::string NameValidator::Message(ForbiddenType type) {
    switch (type) {
        case ForbiddenType::BlankInputField:
            return "名前が入力されていません\n名前入力欄をタップし、名前を入力してください";
        case ForbiddenType::ContainsNGWord:
            return "使用できない文字が含まれているため、名前を決定できません\n"
                   "もう一度別の名前を入力してください";
        case ForbiddenType::ContainsOneByteChar:
            return "半角文字は名前に使用できません\nもう一度別の名前を入力してください";
        case ForbiddenType::TooLong:
            // The number comes from the limit itself, so the message follows when the limit
            // changes.
            return "名前は" + std::to_string(kNameLengthLimit) +
                   "文字以内で入力してください\nもう一度別の名前を入力してください";
        default:
            return "";
    }
}

// Does not filter by type: None would open the dialog with an empty message, so callers should
// pass a refusal.
engine::Task NameValidator::ForbiddenPopUp(ForbiddenType type) {
    return DialogWait::ShowOk(kErrorTitle, Message(type));
}

}  // namespace Tarvik
