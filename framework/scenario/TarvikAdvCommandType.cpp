/*
 * Translates between a row's command text and its enum value, in both directions. The X-macro list
 * fills a name table whose index is the enum value. Parse searches a sorted copy of that table,
 * and NameOf indexes the table directly.
 */
#include "framework/scenario/TarvikAdvCommandType.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Vornex::Scenario {

namespace {

constexpr std::array<std::string_view, kAdvCommandCount> kNames = {
#define VORNEX_ADV_COMMAND_NAME_(name, value) #name,
    VORNEX_ADV_COMMANDS(VORNEX_ADV_COMMAND_NAME_)
#undef VORNEX_ADV_COMMAND_NAME_
};

// Names sorted once, so a row's command is found without walking all 58.
struct SortedNames {
    // Each pair keeps its original index, since sorting loses the position that gives the enum
    // value.
    std::array<std::pair<std::string_view, int>, kAdvCommandCount> entries{};
    SortedNames() {
        for (int i = 0; i < kAdvCommandCount; ++i) entries[i] = {kNames[i], i};
        std::sort(entries.begin(), entries.end());
    }
};

}  // namespace

std::optional<TarvikAdvCommandType> TarvikAdvCommandTypeExtensions::Parse(
    std::string_view commandName) {
    // Built on the first call and reused by later ones.
    static const SortedNames sorted;
    auto it = std::lower_bound(
        sorted.entries.begin(), sorted.entries.end(), commandName,
        [](const std::pair<std::string_view, int>& e, std::string_view n) { return e.first < n; });
    // lower_bound gives the first name not less than the text, which may be a different name, so
    // equality is checked too.
    if (it == sorted.entries.end() || it->first != commandName) return std::nullopt;
    return static_cast<TarvikAdvCommandType>(it->second);
}

std::string_view TarvikAdvCommandTypeExtensions::NameOf(TarvikAdvCommandType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kAdvCommandCount ? kNames[i] : std::string_view();
}

}  // namespace Vornex::Scenario
