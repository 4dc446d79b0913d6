#include "engine/sdk/BeaconSdk.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

std::string RecordingBeaconSdk::Serialize(const std::map<std::string, std::string>& data) {
    return nlohmann::json(data).dump();
}

std::map<std::string, std::string> RecordingBeaconSdk::Deserialize(const std::string& text) {
    if (text.empty()) return {};
    try {
        return nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("beacon notification data is malformed: ") + e.what());
    }
}

}  // namespace engine
