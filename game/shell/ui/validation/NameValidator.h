// The checks of a name before it is sent: not blank, no forbidden word, no one-byte character
// (malformed UTF-8 counts as one), not longer than a name may be, in that order; each refusal
// has its own message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/task/Task.h"
#include "game/shell/ui/validation/ForbiddenWordList.h"

namespace Tarvik {

class NameValidator {
public:
    enum class ForbiddenType {
        None = 0,
        BlankInputField = 1,
        ContainsNGWord = 2,
        ContainsOneByteChar = 3,
        // Input fields stop at the limit; a longer text (pasted, or set by code) is refused.
        TooLong = 4
    };

    static constexpr const char* kErrorTitle = "名前入力エラー";
    // The characters a name of this game may have (a party name's, a player's).
    static constexpr int kNameLengthLimit = 10;

    explicit NameValidator(ForbiddenWordList words) : words_(std::move(words)) {}

    ForbiddenType Check(std::string_view name) const;
    // The dialog's message of a refusal; empty for None or an unknown type.
    static std::string Message(ForbiddenType type);
    // The OK dialog of a refusal, ended when its button is tapped.
    static engine::Task ForbiddenPopUp(ForbiddenType type);

    const ForbiddenWordList& Words() const { return words_; }

    // Any character below U+0081, in U+F8F0..U+F8F3, or a half-width katakana form
    // (U+FF61..U+FF9F): what a name may not hold. Anything but well-formed UTF-8 (stray or cut
    // sequences, overlong forms, encoded surrogates, values above U+10FFFF) counts as one-byte.
    static bool ContainsOneByteChar(std::string_view utf8);
    // The text without the characters beyond the basic multilingual plane (those that need a
    // surrogate pair in UTF-16, such as emoji); malformed bytes are kept for the check.
    static std::string WithoutSurrogatePairs(std::string_view utf8);
    static bool IsValidUtf8(std::string_view utf8);
    // Characters of the text, a malformed byte counted as one.
    static std::size_t Length(std::string_view utf8);

private:
    ForbiddenWordList words_;
};

}  // namespace Tarvik
