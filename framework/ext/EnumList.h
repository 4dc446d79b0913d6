// Declares an enumeration from one value list, with its name table and its Is… predicates.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/ext/ExEnum.h"

// A value list is a macro taking X and expanding to X(Name, value) per value; the enumeration,
// its names (read by ExEnum) and the companion's predicates all come from that one list.
#define VORNEX_LIST_ENUM_VALUE_(name, value) name = value,
#define VORNEX_LIST_ENUM_ENTRY_(name, value) {EnumT::name, #name},
#define VORNEX_LIST_ENUM_PREDICATE_(name, value) \
    static constexpr bool Is##name(EnumT v) {    \
        return v == EnumT::name;                 \
    }

#define VORNEX_LIST_ENUM(Name, LIST)                                                      \
    enum class Name : int { LIST(VORNEX_LIST_ENUM_VALUE_) };                              \
    inline const std::vector<::Vornex::EnumEntry<Name>>& EnumEntries(Name) {              \
        using EnumT = Name;                                                               \
        static const std::vector<::Vornex::EnumEntry<Name>> entries = [] {                \
            std::vector<::Vornex::EnumEntry<Name>> list{LIST(VORNEX_LIST_ENUM_ENTRY_)};   \
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { \
                return static_cast<int>(a.value) < static_cast<int>(b.value);             \
            });                                                                           \
            return list;                                                                  \
        }();                                                                              \
        return entries;                                                                   \
    }

// The companion class Name##Extensions: Is followed by the value's name, true for that value only.
#define VORNEX_LIST_ENUM_EXTENSIONS(Name, LIST) \
    class Name##Extensions {                    \
    public:                                     \
        using EnumT = Name;                     \
        Name##Extensions() = delete;            \
        LIST(VORNEX_LIST_ENUM_PREDICATE_)       \
    };
