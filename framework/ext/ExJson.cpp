#include "framework/ext/ExJson.h"

#include "framework/ext/ExObject.h"

namespace Vornex {

std::string ExJson::Serialize(const engine::JsonValue& value) {
    return engine::Json::Write(value);
}

engine::JsonValue ExJson::Deserialize(std::string_view text) {
    return engine::Json::Parse(text);
}

engine::JsonValue ExJson::Deserialize(const std::optional<std::string>& text) {
    if (!text) return {};
    return engine::Json::Parse(*text);
}

engine::JsonListPtr ExJson::DeserializeToList(std::string_view text) {
    return engine::Json::Parse(text).AsList();
}

engine::JsonListPtr ExJson::DeserializeToList(std::string_view text, std::string_view key) {
    return ExObject::ObjectToListByDictinary(engine::Json::Parse(text), key);
}

engine::JsonDictPtr ExJson::DeserializeToDictionary(std::string_view text) {
    return engine::Json::Parse(text).AsDict();
}

}  // namespace Vornex
