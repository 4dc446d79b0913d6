// A parsed JSON value: dictionary (key order kept), list, text, 64-bit integer, double, bool or
// null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonValue;
class JsonDict;
using JsonList = std::vector<JsonValue>;
// Containers are shared, not copied, when a value is copied: replies and rows hand the same
// list or dictionary around, and a field of list type stores the very list it was given.
using JsonListPtr = std::shared_ptr<JsonList>;
using JsonDictPtr = std::shared_ptr<JsonDict>;

enum class JsonKind { Null, Bool, Integer, Double, String, List, Dict };

const char* JsonKindName(JsonKind kind);

class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : v_(value) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        JsonValue(T value)
        : v_(static_cast<std::int64_t>(value)) {}
    JsonValue(double value) : v_(value) {}
    // A float becomes the double of its own shortest decimal (0.1f gives 0.1, not
    // 0.100000001490116), so its text form reads as the float's does and converts back to it.
    JsonValue(float value);
    JsonValue(const char* text) : v_(std::string(text)) {}
    JsonValue(std::string text) : v_(std::move(text)) {}
    JsonValue(std::string_view text) : v_(std::string(text)) {}
    JsonValue(JsonList list);
    JsonValue(JsonDict dict);
    JsonValue(JsonListPtr list);
    JsonValue(JsonDictPtr dict);

    JsonKind Kind() const { return static_cast<JsonKind>(v_.index()); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsBool() const { return Kind() == JsonKind::Bool; }
    bool IsInteger() const { return Kind() == JsonKind::Integer; }
    bool IsDouble() const { return Kind() == JsonKind::Double; }
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsList() const { return Kind() == JsonKind::List; }
    bool IsDict() const { return Kind() == JsonKind::Dict; }

    // Typed reads; each throws std::logic_error when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // The shared container, or null when the value is not of that kind.
    const JsonListPtr& AsList() const;
    const JsonDictPtr& AsDict() const;

    // The value's text form, as numbers and flags are read from it: null for null, "True" or
    // "False", integers in decimal, doubles in their shortest round-trip form ("12", "7.5",
    // "1E+20"), texts unchanged; a list or dictionary gives a text that no number parser accepts.
    std::optional<std::string> TextForm() const;

    // Deep equality (containers by content).
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonListPtr, JsonDictPtr>
        v_;
};

// String-keyed dictionary that keeps insertion order; setting an existing key keeps its place.
class JsonDict {
public:
    using Entry = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;

    JsonDict() = default;
    JsonDict(std::initializer_list<Entry> entries);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }

    bool Contains(std::string_view key) const { return IndexOf(key) != kNone; }
    // The value under the key, or null when the key is absent.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // The value under the key; throws std::out_of_range naming the key when it is absent.
    const JsonValue& At(std::string_view key) const;
    void Set(std::string key, JsonValue value);
    void Reserve(std::size_t count) { entries_.reserve(count); }
    bool Erase(std::string_view key);
    void Clear();

    friend bool operator==(const JsonDict& a, const JsonDict& b) {
        return a.entries_ == b.entries_;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Rows and reply envelopes are bound by walking their entries, never by key, so they are
    // searched linearly (a row of a few dozen columns costs less to scan than to hash); only
    // dictionaries large enough to be look-up tables get an index.
    static constexpr std::size_t kIndexFrom = 64;
    std::size_t IndexOf(std::string_view key) const;
    void RebuildIndex();

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace engine
