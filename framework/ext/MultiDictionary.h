// A map from a key to a list of values; a key's list lives until the key itself is removed.
#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <unordered_map>
#include <vector>

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

template <class TKey, class TValue>
class MultiDictionary {
public:
    using List = std::vector<TValue>;
    using Map = std::unordered_map<TKey, List>;

    MultiDictionary() = default;

    // The key's live list; a missing key is a KeyNotFoundError.
    List& operator[](const TKey& key) { return Find(key); }
    const List& operator[](const TKey& key) const { return Find(key); }
    // Replaces the key's list, adding the key when missing.
    void Set(const TKey& key, List values) { dictionary[key] = std::move(values); }

    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (auto& [k, v] : dictionary) out.push_back(k);
        return out;
    }
    std::vector<List> Values() const {
        std::vector<List> out;
        for (auto& [k, v] : dictionary) out.push_back(v);
        return out;
    }
    // The number of keys, not of values.
    int Count() const { return static_cast<int>(dictionary.size()); }

    void Add(const TKey& key, const TValue& value) { dictionary[key].push_back(value); }
    template <std::ranges::input_range R>
    requires(!std::convertible_to<const R&, TValue> &&
             std::convertible_to<std::ranges::range_reference_t<const R&>,
                                 TValue>) void Add(const TKey& key, const R& values) {
        for (const auto& v : values) Add(key, v);
    }
    // Removes the first equal value; the key stays even when its list becomes empty.
    bool Remove(const TKey& key, const TValue& value) {
        List& list = Find(key);
        auto it = std::find(list.begin(), list.end(), value);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
    bool Remove(const TKey& key) { return dictionary.erase(key) > 0; }
    void Clear() { dictionary.clear(); }
    bool Contains(const TKey& key, const TValue& value) const {
        const List& list = Find(key);
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    bool ContainsKey(const TKey& key) const { return dictionary.count(key) > 0; }

    // One (key, list) pair per key.
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

private:
    List& Find(const TKey& key) {
        auto it = dictionary.find(key);
        if (it == dictionary.end())
            throw KeyNotFoundError("The given key was not present in the dictionary.");
        return it->second;
    }
    const List& Find(const TKey& key) const {
        return const_cast<MultiDictionary*>(this)->Find(key);
    }

    Map dictionary;
};

}  // namespace Vornex
