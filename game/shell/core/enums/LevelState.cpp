/*
 * Turns screen values into asset names and header labels, and names back into values. Both tables
 * are expanded from the list that also numbers the enum, so a table index equals the screen's
 * value, and the lookups test the range before they index.
 */
#include "game/shell/core/enums/LevelState.h"

#include <array>

namespace Tarvik {
namespace {

constexpr std::array<std::string_view, kLevelStateCount> kNames = {
#define TARVIK_LEVEL_STATE_NAME(name, label) #name,
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_NAME)
#undef TARVIK_LEVEL_STATE_NAME
};

constexpr std::array<std::string_view, kLevelStateCount> kLabels = {
#define TARVIK_LEVEL_STATE_LABEL(name, label) label,
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_LABEL)
#undef TARVIK_LEVEL_STATE_LABEL
};

constexpr std::string_view kOutsideLabel = "図　鑑";

bool InRange(LevelState state) {
    auto v = static_cast<std::int32_t>(state);
    return v >= 0 && v < kLevelStateCount;
}

}  // namespace

std::string_view ToString(LevelState state) {
    return InRange(state) ? kNames[static_cast<std::size_t>(state)] : std::string_view{};
}

bool TryParse(std::string_view name, LevelState& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            // The index can be cast because the enum counts from 0 without gaps: "Home" is found
            // at 49. Without a match, out keeps what the caller put there.
            out = static_cast<LevelState>(i);
            return true;
        }
    }
    return false;
}

std::optional<LevelState> ParseLevelState(std::string_view name) {
    LevelState s{};
    if (!TryParse(name, s)) return std::nullopt;
    return s;
}

std::string_view ExLevelState::IdentificationName(LevelState state) {
    return InRange(state) ? kLabels[static_cast<std::size_t>(state)] : kOutsideLabel;
}

}  // namespace Tarvik
