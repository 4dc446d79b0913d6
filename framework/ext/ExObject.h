// Typed reads out of parsed JSON values: numbers from any value, lists and dictionaries by key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/json/FieldTable.h"
#include "engine/json/JsonValue.h"

namespace Vornex {

class ExObject {
public:
    // The value's text form read as a number (so 12, "12" and 12.0 all give 12, while 7.5
    // gives the default to ToInt); the default for null or a text that does not parse.
    static std::int32_t ToInt(const engine::JsonValue& value, std::int32_t defaultValue = 0);
    static std::int64_t ToLong(const engine::JsonValue& value, std::int64_t defaultValue = 0);
    static float ToFloat(const engine::JsonValue& value, float defaultValue = 0);
    static double ToDouble(const engine::JsonValue& value, double defaultValue = 0);

    // The value itself when it is of that kind, else null.
    static engine::JsonDictPtr ObjectToDictionary(const engine::JsonValue& value);
    static engine::JsonListPtr ObjectToList(const engine::JsonValue& value);

    // For a dictionary holding the key: the list under it, or null when that is not a list.
    // For a dictionary without the key: a new empty list. For anything else: null.
    static engine::JsonListPtr ObjectToListByDictinary(const engine::JsonValue& value,
                                                       std::string_view key);
    static engine::JsonListPtr ObjectToListByDictinary(const engine::JsonDictPtr& dict,
                                                       std::string_view key);
    // The same list with each element converted to T (a dictionary pointer, a number, a text);
    // an element that does not convert is an engine::JsonConvertError.
    template <class T>
    static std::optional<std::vector<T>> ObjectToListByDictinary(const engine::JsonValue& value,
                                                                 std::string_view key) {
        auto list = ObjectToListByDictinary(value, key);
        if (!list) return std::nullopt;
        std::vector<T> out(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            engine::FieldCodec<T>::Read((*list)[i], out[i]);
        return out;
    }

    // For a dictionary holding the key: the dictionary under it, or null when that is not one.
    // For a dictionary without the key: a new empty dictionary. For anything else: null.
    static engine::JsonDictPtr ObjectToDictionaryByKey(const engine::JsonValue& value,
                                                       std::string_view key);
    static engine::JsonDictPtr ObjectToDictionaryByKey(const engine::JsonDictPtr& dict,
                                                       std::string_view key);
};

}  // namespace Vornex
