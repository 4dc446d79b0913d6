// JSON text to the parsed value model and back, with list and dictionary shortcuts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace Vornex {

class ExJson {
public:
    static std::string Serialize(const engine::JsonValue& value);
    // Malformed text is an engine::JsonParseError naming the position; absent text gives null.
    static engine::JsonValue Deserialize(std::string_view text);
    static engine::JsonValue Deserialize(const std::optional<std::string>& text);
    static engine::JsonValue Deserialize(const std::string& text) {
        return Deserialize(std::string_view(text));
    }
    static engine::JsonValue Deserialize(const char* text) {
        return Deserialize(std::string_view(text));
    }
    // The parsed value when it is a list, else null.
    static engine::JsonListPtr DeserializeToList(std::string_view text);
    // The list under the key of the top dictionary (ExObject::ObjectToListByDictinary).
    static engine::JsonListPtr DeserializeToList(std::string_view text, std::string_view key);
    // The parsed value when it is a dictionary, else null.
    static engine::JsonDictPtr DeserializeToDictionary(std::string_view text);
};

}  // namespace Vornex
