#include "framework/component/FieldBinding.h"

#include "framework/ext/ExString.h"
#include "framework/ext/Unicode.h"

namespace Vornex {

std::string BindingCamelName(std::string_view name) {
    return ExString::SnakeToLowerCamel(name);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    std::u32string x = Unicode::ToCodePoints(a);
    std::u32string y = Unicode::ToCodePoints(b);
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Unicode::ToUpperInvariant(x[i]) != Unicode::ToUpperInvariant(y[i])) return false;
    return true;
}

}  // namespace Vornex
