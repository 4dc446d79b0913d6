// Values and names of an enumeration, and a name parsed back into its value.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

template <class T>
struct EnumEntry {
    T value;
    std::string name;
};

namespace detail {
// Reads the enumerator list of VORNEX_ENUM: names with optional integer values.
std::vector<std::pair<std::string, long long>> ParseEnumerators(std::string_view list);

template <class T>
std::vector<EnumEntry<T>> MakeEnumEntries(std::string_view list) {
    std::vector<EnumEntry<T>> out;
    for (auto& [name, value] : ParseEnumerators(list))
        out.push_back({static_cast<T>(value), std::move(name)});
    std::stable_sort(out.begin(), out.end(), [](const EnumEntry<T>& a, const EnumEntry<T>& b) {
        using U = std::underlying_type_t<T>;
        return static_cast<U>(a.value) < static_cast<U>(b.value);
    });
    return out;
}
}  // namespace detail

// An enumeration ExEnum can list: one found by argument-dependent look-up of EnumEntries(T{}).
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) {
    { EnumEntries(t) } -> std::convertible_to<const std::vector<EnumEntry<T>>&>;
};

class ExEnum {
public:
    ExEnum() = delete;

    // Every value in ascending order of value.
    template <NamedEnum T>
    static std::vector<T> ToList() {
        std::vector<T> out;
        for (auto& e : EnumEntries(T{})) out.push_back(e.value);
        return out;
    }

    // The names of those values, in the same order.
    template <NamedEnum T>
    static std::vector<std::string> ToNameList() {
        std::vector<std::string> out;
        for (auto& e : EnumEntries(T{})) out.push_back(e.name);
        return out;
    }

    // The value with exactly that name (letter case ignored when asked); others are an error.
    template <NamedEnum T>
    static T ToEnum(std::string_view name, bool ignoreCase = false) {
        for (auto& e : EnumEntries(T{}))
            if (ignoreCase ? EqualsIgnoreCase(e.name, name) : e.name == name) return e.value;
        throw ArgumentError("Requested value '" + std::string(name) + "' was not found.");
    }
    template <NamedEnum T>
    static T ToEnum(const char* name, bool ignoreCase = false) {
        if (!name) throw ArgumentNullError("value");
        return ToEnum<T>(std::string_view(name), ignoreCase);
    }

    // The value's name; null (empty) when the value has none.
    template <NamedEnum T>
    static std::string NameOf(T value) {
        for (auto& e : EnumEntries(T{}))
            if (e.value == value) return e.name;
        return {};
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace Vornex

// Declares `enum class Name : Underlying { ... }` together with the name table ExEnum reads.
// Enumerator values must be integer literals.
#define VORNEX_ENUM(Name, Underlying, ...)                                                 \
    enum class Name : Underlying { __VA_ARGS__ };                                          \
    inline const std::vector<::Vornex::EnumEntry<Name>>& EnumEntries(Name) {               \
        static const auto entries = ::Vornex::detail::MakeEnumEntries<Name>(#__VA_ARGS__); \
        return entries;                                                                    \
    }
