/*
 * Each frame adds one more turn to the node's current local rotation.
 */
#include "game/shell/ui/views/BGPartsController.h"

namespace Tarvik {

void BGPartsController::Update() {
    engine::Node* node = rect.Get();
    if (!node || rotateSpeed == 0) return;
    // The factor is pi / 180, so a rotateSpeed of 90 gives about 1.571.
    const float degrees = rotateSpeed * 0.017453292f;
    node->SetLocalRotation(node->LocalRotation() * engine::Quaternion::Euler(0, 0, degrees));
}

}  // namespace Tarvik
