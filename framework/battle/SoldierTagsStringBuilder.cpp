#include "framework/battle/SoldierTagsStringBuilder.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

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

std::uint32_t SoldierTagsStringBuilder::KeyId(const std::string& key) {
    if (key.empty()) return 0;
    static std::mutex mutex;
    static std::unordered_map<std::string, std::uint32_t> ids;
    std::lock_guard lock(mutex);
    return ids.try_emplace(key, static_cast<std::uint32_t>(ids.size() + 1)).first->second;
}

}  // namespace Vornex
