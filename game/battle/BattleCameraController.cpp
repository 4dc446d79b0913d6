#include "game/battle/BattleCameraController.h"

#include <array>

#include "engine/core/Node.h"

namespace Tarvik {

void BattleCameraController::StartShake() {
    if (shaking || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    StartCoroutine(Shake());
}

engine::Task BattleCameraController::Shake() {
    shaking = true;
    ++shakes;
    const engine::Vector3 rest = GetNode()->LocalPosition();
    static constexpr std::array<float, 6> kOffsets{0.06f, -0.05f, 0.04f, -0.03f, 0.02f, -0.01f};
    for (float dx : kOffsets) {
        GetNode()->SetLocalPosition({rest.x + dx, rest.y, rest.z});
        co_await engine::NextFrame();
    }
    GetNode()->SetLocalPosition(rest);
    shaking = false;
}

}  // namespace Tarvik
