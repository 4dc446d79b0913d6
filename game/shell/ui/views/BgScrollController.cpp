/*
 * Each frame places the layers straight from the camera's x, so no drift builds up and a changed
 * speed counts from the next frame.
 */
#include "game/shell/ui/views/BgScrollController.h"

#include "engine/core/Node.h"

namespace Tarvik {

void BgScrollController::Start() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
}

void BgScrollController::Update() {
    engine::Camera* cam = mainCamera.Get();
    if (!cam) return;
    const float cameraX = cam->GetNode()->Position().x;
    const std::pair<engine::Ref<engine::Node>*, float> layers[] = {{&layer00, speed00},
                                                                   {&layer01, speed01},
                                                                   {&layer02, speed02},
                                                                   {&layer03, speed03},
                                                                   {&layer04, speed04}};
    for (const auto& [layer, speed] : layers) {
        engine::Node* node = layer->Get();
        if (!node || speed >= kStillSpeed) continue;
        // At camera x 0.5, speed 90 gives 0.5 * (100 - 90) = 5, and speed 0 gives 50. Local y is
        // kept and z is set to 0.
        node->SetLocalPosition({cameraX * (kStillSpeed - speed), node->LocalPosition().y, 0});
    }
}

}  // namespace Tarvik
