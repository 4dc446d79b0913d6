// The battle camera's controller: a short shake of its node for heavy impacts.
#pragma once

#include "engine/task/Task.h"
#include "framework/battle/BattleComponent.h"

namespace Tarvik {

class BattleCameraController : public Vornex::BattleComponent {
    ENGINE_COMPONENT(BattleCameraController)
public:
    BattleCameraController() = default;
    BattleCameraController(const BattleCameraController&) = delete;

    // Starts a shake unless one is running.
    void StartShake();
    // Offsets the node for a few frames, then puts it back where it stood.
    engine::Task Shake();
    int ShakeCount() const { return shakes; }

private:
    bool shaking = false;
    int shakes = 0;
};

}  // namespace Tarvik
