// The text entries of the inquiry and transfer pops: each shows its text in its "input_text"
// label (its hint in "place_holder_text"), keeps the text it ended editing with, and is cut
// at its limit.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

namespace Tarvik {

class TransferInput {
public:
    TransferInput() = delete;
    // Labels found, the limit set (0: none), the end-edit write-back registered for owner.
    static void Wire(engine::InputField* field, int characterLimit, const engine::Object* owner);
    // The text of a field, empty when it is missing.
    static std::string Text(const engine::InputField* field);
    // Well-formed UTF-8: no cut sequences, overlong forms, surrogates or code points above
    // U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
};

}  // namespace Tarvik
