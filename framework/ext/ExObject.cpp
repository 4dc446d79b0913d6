#include "framework/ext/ExObject.h"

#include <limits>

#include "engine/json/JsonConvert.h"

namespace Vornex {

using engine::JsonConvert;

std::int32_t ExObject::ToInt(const engine::JsonValue& value, std::int32_t defaultValue) {
    auto text = value.TextForm();
    if (!text) return defaultValue;
    return JsonConvert::TryParseInt32(*text).value_or(defaultValue);
}

std::int64_t ExObject::ToLong(const engine::JsonValue& value, std::int64_t defaultValue) {
    auto text = value.TextForm();
    if (!text) return defaultValue;
    return JsonConvert::TryParseInt64(*text).value_or(defaultValue);
}

float ExObject::ToFloat(const engine::JsonValue& value, float defaultValue) {
    auto text = value.TextForm();
    if (!text) return defaultValue;
    auto d = JsonConvert::TryParseDouble(*text);
    if (!d) return defaultValue;
    return static_cast<float>(*d);
}

double ExObject::ToDouble(const engine::JsonValue& value, double defaultValue) {
    auto text = value.TextForm();
    if (!text) return defaultValue;
    return JsonConvert::TryParseDouble(*text).value_or(defaultValue);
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
