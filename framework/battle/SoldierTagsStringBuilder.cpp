#include "framework/battle/SoldierTagsStringBuilder.h"

#include <algorithm>
#include <map>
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
    return Intern(key).id;
}

SoldierTagsStringBuilder::Interned SoldierTagsStringBuilder::Intern(const std::string& key) {
    static const std::string empty;
    if (key.empty()) return {0, &empty};
    static std::mutex mutex;
    // Nodes never move, so a key's text stays where the first caller found it.
    static std::unordered_map<std::string, std::uint32_t> ids;
    std::lock_guard lock(mutex);
    const auto it = ids.try_emplace(key, static_cast<std::uint32_t>(ids.size() + 1)).first;
    return {it->second, &it->first};
}

}  // namespace Vornex

namespace Vornex {

const SoldierTagList& SoldierTagsStringBuilder::InternList(const std::vector<std::string>& tags) {
    static std::mutex mutex;
    // Map nodes never move, and no list is ever dropped.
    static std::map<std::vector<std::string>, SoldierTagList> lists;
    std::lock_guard lock(mutex);
    auto [it, added] = lists.try_emplace(tags);
    if (added) it->second = std::make_shared<const std::vector<std::string>>(tags);
    return it->second;
}

}  // namespace Vornex
