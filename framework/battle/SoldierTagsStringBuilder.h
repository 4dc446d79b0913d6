// Turns a set of soldier tags into the key under which the controller caches its soldiers.
#pragma once

#include <cstdint>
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
    // A small number per key, the same for equal keys for the whole run, 0 for the empty key:
    // lists are looked up by it instead of by the key's text.
    static std::uint32_t KeyId(const std::string& key);
    // The key's id and one text kept for the whole run: attacks carry the key by pointer, so
    // copying an attack copies no text.
    struct Interned {
        std::uint32_t id = 0;
        const std::string* key = nullptr;
    };
    static Interned Intern(const std::string& key);
    // One list per distinct content, kept for the whole run: a soldier's target tags, which
    // its attacks then share without counting references.
    static const SoldierTagList& InternList(const std::vector<std::string>& tags);
};

}  // namespace Vornex
