// The scenario screen's tap surface: passes a tap to the engine while the row waits for one.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

class TarvikAdvInputManager : public engine::Component, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(TarvikAdvInputManager)
public:
    // Scene setting.
    engine::Ref<TarvikAdvEngine> engine;

    bool IsReady() const { return isReady; }
    // Opens the gate for "Input", steps on at once for "NoWait", closes it otherwise.
    void SetIsReady(const std::string& waitType);
    void NextPage();
    void OnPointerDown(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    bool isReady = false;
};

}  // namespace Vornex::Scenario
