/*
 * Reads members of a parsed object by key and insists on their kind, throwing a runtime_error that
 * names the key. The readers look a member up through Optional or Required, then check it through
 * AsText, AsFloat, List or a test of their own. Unlike JsonConvert, they do not turn one kind into
 * another: the text "5" is no number here.
 */
#include "engine/json/JsonFields.h"

#include <stdexcept>

#include "engine/json/JsonConvert.h"

namespace engine {

namespace {
// For example, a text under the key speed gives: 'speed' is not a number (a text).
[[noreturn]] void WrongKind(std::string_view key, const char* wanted, const JsonValue& value) {
    throw std::runtime_error("'" + std::string(key) + "' is not " + wanted + " (a " +
                             JsonKindName(value.Kind()) + ")");
}
}  // namespace

// The reference points into the dictionary the value holds, so that dictionary must outlive its
// use.
const JsonDict& JsonFields::Object(const JsonValue& value, std::string_view what) {
    if (!value.IsDict()) WrongKind(what, "an object", value);
    return *value.AsDict();
}

const JsonList& JsonFields::List(const JsonValue& value, std::string_view what) {
    if (!value.IsList()) WrongKind(what, "an array", value);
    return *value.AsList();
}

// Treats a null member as absent, so a null in the file selects the fallback. The pointer leads
// into the dictionary and may dangle once that is changed.
const JsonValue* JsonFields::Optional(const JsonDict& object, std::string_view key) {
    auto* v = object.Find(key);
    return v && !v->IsNull() ? v : nullptr;
}

const JsonValue& JsonFields::Required(const JsonDict& object, std::string_view key) {
    auto* v = Optional(object, key);
    if (!v) throw std::runtime_error("'" + std::string(key) + "' is missing");
    return *v;
}

const std::string& JsonFields::AsText(const JsonValue& value, std::string_view key) {
    if (!value.IsString()) WrongKind(key, "text", value);
    return value.AsString();
}

// The kind test comes first because ToFloat alone would also take flags and decimal texts.
float JsonFields::AsFloat(const JsonValue& value, std::string_view key) {
    if (!value.IsInteger() && !value.IsDouble()) WrongKind(key, "a number", value);
    try {
        return JsonConvert::ToFloat(value);
    } catch (const JsonConvertError& e) {
        // The converter does not know the key, so its error is thrown again with the key in front;
        // the Reason is not carried over.
        throw std::runtime_error("'" + std::string(key) + "': " + e.what());
    }
}

std::string JsonFields::Text(const JsonDict& object, std::string_view key) {
    return AsText(Required(object, key), key);
}

std::string JsonFields::Text(const JsonDict& object, std::string_view key, std::string fallback) {
    auto* v = Optional(object, key);
    return v ? AsText(*v, key) : std::move(fallback);
}

float JsonFields::Float(const JsonDict& object, std::string_view key) {
    return AsFloat(Required(object, key), key);
}

float JsonFields::Float(const JsonDict& object, std::string_view key, float fallback) {
    auto* v = Optional(object, key);
    return v ? AsFloat(*v, key) : fallback;
}

int JsonFields::Int(const JsonDict& object, std::string_view key, int fallback) {
    auto* v = Optional(object, key);
    if (!v) return fallback;
    // A double is refused even when it is whole: 3.0 is not an integer here, but 3 is.
    if (!v->IsInteger()) WrongKind(key, "an integer", *v);
    try {
        // What can still fail after the kind test is the range, as with 3000000000.
        return JsonConvert::ToInt32(*v);
    } catch (const JsonConvertError& e) {
        throw std::runtime_error("'" + std::string(key) + "': " + e.what());
    }
}

bool JsonFields::Bool(const JsonDict& object, std::string_view key, bool fallback) {
    auto* v = Optional(object, key);
    if (!v) return fallback;
    if (!v->IsBool()) WrongKind(key, "true or false", *v);
    return v->AsBool();
}

// An absent or null member gives an empty list. Items do not pass through Optional, so a null
// inside the list is an error, and it names the list's key and not the item's position.
std::vector<std::string> JsonFields::Texts(const JsonDict& object, std::string_view key) {
    std::vector<std::string> out;
    if (auto* v = Optional(object, key))
        for (auto& item : List(*v, key)) out.push_back(AsText(item, key));
    return out;
}

std::vector<float> JsonFields::Floats(const JsonDict& object, std::string_view key) {
    std::vector<float> out;
    if (auto* v = Optional(object, key))
        for (auto& item : List(*v, key)) out.push_back(AsFloat(item, key));
    return out;
}

}  // namespace engine
