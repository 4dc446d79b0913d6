/*
 * Converts beacon notification data between a string map and JSON object text. Serialize writes
 * each value as a JSON string, in the map's key order.
 */
#include "engine/sdk/BeaconSdk.h"

#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonWriter.h"

namespace engine {

std::string BeaconSdk::Serialize(const std::map<std::string, std::string>& data) {
    JsonWriter w;
    w.BeginObject();
    for (auto& [key, value] : data) w.Key(key).String(value);
    w.EndObject();
    return w.Take();
}

std::map<std::string, std::string> BeaconSdk::Deserialize(const std::string& text) {
    // Empty text means no data and gives an empty map, without reaching the parser.
    if (text.empty()) return {};
    try {
        std::map<std::string, std::string> out;
        auto parsed = Json::Parse(text);
        for (auto& [key, value] : JsonFields::Object(parsed, "the data"))
            out[key] = JsonFields::AsText(value, key);
        return out;
    } catch (const std::exception& e) {
        // Parse and field errors alike leave as one runtime_error that keeps the original message.
        throw std::runtime_error(std::string("beacon notification data is malformed: ") + e.what());
    }
}

}  // namespace engine
