#include "framework/ext/ExObject.h"

#include "framework/ext/ExNumber.h"

namespace Vornex {

// Numbers are read from the value's text form in the current culture, as texts are.
std::int32_t ExObject::ToInt(const engine::JsonValue& value, std::int32_t defaultValue) {
    auto text = value.TextForm();
    return text ? ExNumber::ToInt(*text, defaultValue) : defaultValue;
}

std::int64_t ExObject::ToLong(const engine::JsonValue& value, std::int64_t defaultValue) {
    auto text = value.TextForm();
    return text ? ExNumber::ToLong(*text, defaultValue) : defaultValue;
}

float ExObject::ToFloat(const engine::JsonValue& value, float defaultValue) {
    auto text = value.TextForm();
    return text ? ExNumber::ToFloat(*text, defaultValue) : defaultValue;
}

double ExObject::ToDouble(const engine::JsonValue& value, double defaultValue) {
    auto text = value.TextForm();
    return text ? ExNumber::ToDouble(*text, defaultValue) : defaultValue;
}

engine::JsonDictPtr ExObject::ObjectToDictionary(const engine::JsonValue& value) {
    return value.AsDict();
}

engine::JsonListPtr ExObject::ObjectToList(const engine::JsonValue& value) {
    return value.AsList();
}

engine::JsonListPtr ExObject::ObjectToListByDictinary(const engine::JsonValue& value,
                                                      std::string_view key) {
    return ObjectToListByDictinary(value.AsDict(), key);
}

engine::JsonListPtr ExObject::ObjectToListByDictinary(const engine::JsonDictPtr& dict,
                                                      std::string_view key) {
    if (!dict) return nullptr;
    auto* v = dict->Find(key);
    if (!v) return std::make_shared<engine::JsonList>();
    return v->AsList();
}

engine::JsonDictPtr ExObject::ObjectToDictionaryByKey(const engine::JsonValue& value,
                                                      std::string_view key) {
    return ObjectToDictionaryByKey(value.AsDict(), key);
}

engine::JsonDictPtr ExObject::ObjectToDictionaryByKey(const engine::JsonDictPtr& dict,
                                                      std::string_view key) {
    if (!dict) return nullptr;
    auto* v = dict->Find(key);
    if (!v) return std::make_shared<engine::JsonDict>();
    return v->AsDict();
}

}  // namespace Vornex
