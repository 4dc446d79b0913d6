/*
 * Turns text into an access point through a name map built from the enum's own entries on the
 * first call: "product" gives 7, "Product" gives test.
 */
#include "game/shell/core/constants/AccessPoint.h"

#include <map>
#include <string>

namespace Tarvik {

AccessPoint ExAccessPoint::Convert(std::string_view text) {
    // std::less<> lets find compare the string_view with the stored names without building a
    // std::string.
    static const std::map<std::string, AccessPoint, std::less<>> byName = [] {
        std::map<std::string, AccessPoint, std::less<>> names;
        for (const auto& entry : EnumEntries(AccessPoint{})) names.emplace(entry.name, entry.value);
        return names;
    }();
    auto it = byName.find(text);
    return it == byName.end() ? AccessPoint::test : it->second;
}

}  // namespace Tarvik
