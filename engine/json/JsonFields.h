// Typed reads of a parsed object's members for the hand-written formats (controllers,
// skeletons, manifests): an absent or null member gives the fallback, a member of another
// kind is a std::runtime_error naming the key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {

class JsonFields {
public:
    // The value as an object / a list, else an error naming what it should be.
    static const JsonDict& Object(const JsonValue& value, std::string_view what);
    static const JsonList& List(const JsonValue& value, std::string_view what);

    // A member that must be there (and not null).
    static const JsonValue& Required(const JsonDict& object, std::string_view key);
    // The member, or null when it is absent or null.
    static const JsonValue* Optional(const JsonDict& object, std::string_view key);

    static std::string Text(const JsonDict& object, std::string_view key);
    static std::string Text(const JsonDict& object, std::string_view key, std::string fallback);
    static float Float(const JsonDict& object, std::string_view key);
    static float Float(const JsonDict& object, std::string_view key, float fallback);
    static int Int(const JsonDict& object, std::string_view key, int fallback);
    static bool Bool(const JsonDict& object, std::string_view key, bool fallback);
    static std::vector<std::string> Texts(const JsonDict& object, std::string_view key);
    static std::vector<float> Floats(const JsonDict& object, std::string_view key);

    // Conversions of one value, with the key for the error.
    static const std::string& AsText(const JsonValue& value, std::string_view key);
    static float AsFloat(const JsonValue& value, std::string_view key);
};

}  // namespace engine
