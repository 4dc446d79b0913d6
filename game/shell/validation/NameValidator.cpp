/*
 * Checks an entered name, turns the outcome into a message and shows it in an OK dialog. Check
 * returns the first rule that fails, and its result is what Message and ForbiddenPopUp take.
 */
#include "game/shell/validation/NameValidator.h"

#include "framework/ext/ExString.h"
#include "game/shell/dialogs/DialogWait.h"

namespace Tarvik {

NameValidator::ForbiddenType NameValidator::Check(std::string_view name) const {
    // The order decides which message wins: a name that holds both a listed word and a half-width
    // character is reported as ContainsNGWord.
    if (name.empty()) return ForbiddenType::BlankInputField;
    if (words_.FindIn(name)) return ForbiddenType::ContainsNGWord;
    if (Vornex::ExString::ContainsOneByteChar(name)) return ForbiddenType::ContainsOneByteChar;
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
        default:
            // None has no message, so callers should open the popup only for a failed check.
            return "";
    }
}

engine::Task NameValidator::ForbiddenPopUp(ForbiddenType type) {
    return DialogWait::ShowOk(kErrorTitle, Message(type));
}

}  // namespace Tarvik
