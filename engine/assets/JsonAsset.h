// A parsed JSON resource (configurations, animator controllers, skeleton data).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class JsonAsset : public Asset {
public:
    JsonAsset(std::string name, nlohmann::ordered_json value)
        : Asset(std::move(name)), value_(std::move(value)) {}
    const nlohmann::ordered_json& Value() const { return value_; }

private:
    nlohmann::ordered_json value_;
};

}  // namespace engine
