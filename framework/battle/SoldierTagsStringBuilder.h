// Turns a set of soldier tags into the key under which the controller caches its soldiers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vornex {

using SoldierTagList = std::shared_ptr<const std::vector<std::string>>;

class SoldierTagsStringBuilder {
public:
    SoldierTagsStringBuilder() = delete;
    // Sorted copy by ordinal comparison, joined without separator: equal sets give equal keys.
    static std::string Build(std::span<const std::string> tags);
    static std::string Build(const SoldierTagList& tags);
};

}  // namespace Vornex
