// Components the asset tests build from layouts.
#pragma once

#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/ComponentRegistry.h"

namespace asset_test {

class LayoutTestLabel : public engine::Component {
    ENGINE_COMPONENT(LayoutTestLabel)
public:
    std::string text;
    int size = 0;
    int awakened = 0;

protected:
    void Awake() override { ++awakened; }
};

class LayoutTestSpinner : public engine::Component, public engine::LayoutPropertyReceiver {
    ENGINE_COMPONENT(LayoutTestSpinner)
public:
    float speed = 0;
    void ApplyLayoutProperties(const nlohmann::ordered_json& p) override {
        speed = p.at("speed").get<float>();
    }
};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register<LayoutTestLabel>();
    engine::ComponentRegistry::Register<LayoutTestSpinner>();
    engine::LayoutProperties::Register<LayoutTestLabel>(
        [](LayoutTestLabel& c, const nlohmann::ordered_json& p) {
            c.text = p.value("text", "");
            c.size = p.value("size", 0);
        });
}

}  // namespace asset_test
