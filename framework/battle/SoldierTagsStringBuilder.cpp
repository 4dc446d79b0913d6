#include "framework/battle/SoldierTagsStringBuilder.h"

#include <algorithm>

namespace Vornex {

std::string SoldierTagsStringBuilder::Build(std::span<const std::string> tags) {
    std::vector<std::string> sorted(tags.begin(), tags.end());
    // Ordinal order: byte values, never the locale.
    std::sort(sorted.begin(), sorted.end());
    std::string key;
    for (const auto& tag : sorted) key += tag;
    return key;
}

std::string SoldierTagsStringBuilder::Build(const SoldierTagList& tags) {
    if (!tags) return {};
    return Build(std::span<const std::string>(*tags));
}

}  // namespace Vornex
