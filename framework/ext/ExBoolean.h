// A text read as a truth value: "True" or "False" in any letter case.
#pragma once

#include <string_view>

namespace Vornex {

class ExBoolean {
public:
    ExBoolean() = delete;

    // False for an empty text; surrounding white space is ignored; any other text is a FormatError.
    static bool ToBoolean(std::string_view text);
    static bool ToBoolean(const char* text) { return text && ToBoolean(std::string_view(text)); }
};

}  // namespace Vornex
