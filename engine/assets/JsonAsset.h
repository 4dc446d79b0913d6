// A parsed JSON resource (configurations, animator controllers, skeleton data).
#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/JsonValue.h"

namespace engine {

class JsonAsset : public Asset {
public:
    JsonAsset(std::string name, JsonValue value)
        : Asset(std::move(name)), value_(std::move(value)) {}
    const JsonValue& Value() const { return value_; }

private:
    JsonValue value_;
};

}  // namespace engine
