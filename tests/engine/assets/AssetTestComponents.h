// Components the asset tests build from layouts.
#pragma once

#include <string>

#include "engine/assets/LayoutAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/json/JsonConvert.h"

namespace asset_test {

// Receives its properties through the function registered below, not through an interface of its
// own. awakened counts Awake calls, which lets tests tell a dormant template from a running copy.
class LayoutTestLabel : public engine::Component {
    ENGINE_COMPONENT(LayoutTestLabel)
public:
    std::string text;
    int size = 0;
    int awakened = 0;

protected:
    void Awake() override { ++awakened; }
};

// Takes the other route for properties, by implementing LayoutPropertyReceiver itself.
class LayoutTestSpinner : public engine::Component, public engine::LayoutPropertyReceiver {
    ENGINE_COMPONENT(LayoutTestSpinner)
public:
    float speed = 0;
    void ApplyLayoutProperties(const engine::JsonDict& p) override {
        speed = engine::JsonConvert::ToFloat(p.At("speed"));
    }
};

// The layout fixture calls this before each of its tests, so the registrations are repeated within
// one process.
inline void RegisterTestComponents() {
    engine::ComponentRegistry::Register<LayoutTestLabel>();
    engine::ComponentRegistry::Register<LayoutTestSpinner>();
    engine::LayoutProperties::Register<LayoutTestLabel>(
        [](LayoutTestLabel& c, const engine::JsonDict& p) {
            // An absent key leaves the field at its default.
            if (auto* text = p.Find("text")) c.text = text->AsString();
            if (auto* size = p.Find("size")) c.size = engine::JsonConvert::ToInt32(*size);
        });
}

}  // namespace asset_test
