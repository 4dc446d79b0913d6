// Composite formatting: "{0}", "{1,5}", "{0:D2}", "{0,-8:N0}" and "{{" / "}}" escapes.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/ext/CultureInfo.h"
#include "framework/ext/TextForm.h"

namespace Vornex {

class CompositeFormat {
public:
    CompositeFormat() = delete;

    // A malformed format or an index past the arguments is a FormatError.
    static std::string Format(std::string_view format, std::span<const FormatArg> args,
                              const CultureInfo& culture = CultureInfo::CurrentCulture());

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return Format(format, std::span<const FormatArg>());
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return Format(format, std::span<const FormatArg>(list));
        }
    }
};

}  // namespace Vornex
