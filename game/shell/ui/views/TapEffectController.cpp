/*
 * Plays an effect where the screen is pressed, from a pool that Start builds. Update chooses
 * between touch and mouse and hands a screen position to PlayAt, which converts it through the
 * camera and moves the next pooled instance there.
 */
#include "game/shell/ui/views/TapEffectController.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "framework/screens/LevelManager.h"

namespace Tarvik {

void TapEffectController::Start() {
    engine::DontDestroyOnLoad(GetNode());
    if (!tapEffectTemplate)
        throw std::logic_error("TapEffectController on '" + GetNode()->Name() +
                               "' has no effect template");
    tapEffectList.clear();
    for (int i = 0; i < PoolMax; ++i) {
        engine::Node* effect = engine::Instantiate(tapEffectTemplate.Get(), GetNode());
        effect->SetPosition(engine::Vector3::Zero());
        effect->SetRotation(engine::Quaternion::Identity());
        effect->SetActive(false);
        tapEffectList.emplace_back(effect);
    }
    index = 0;
}

void TapEffectController::Update() {
    using engine::Input;
    // The mouse counts only while there is no touch, so one press cannot play two effects in a
    // frame.
    if (Input::TouchCount() == 0) {
        if (Input::GetMouseButtonDown(0)) PlayAt(Input::MousePosition());
        return;
    }
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) PlayAt({touch.position.x, touch.position.y, 0});
}

void TapEffectController::PlayAt(engine::Vector3 screenPosition) {
    if (tapEffectList.empty()) return;
    engine::Camera* cam = tapEffectCamera.Get();
    if (!cam) return;
    // The incoming z is ignored; touch and mouse both use 10.
    const engine::Vector3 world = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 10});
    if (engine::Node* effect = tapEffectList[static_cast<std::size_t>(index)].Get()) {
        // Hidden and shown again, so a playing effect restarts at the new place.
        effect->SetActive(false);
        effect->SetPosition(world);
        effect->SetActive(true);
    }
    // Slots run 0, 1, 2, 0, so a fourth tap takes over the first tap's effect. The index moves on
    // even when a slot's node is gone, so later taps still reach the others.
    index = (index + 1) % PoolMax;
}

void TapEffectController::OnApplicationPause(bool paused) {
    Vornex::LevelManager* stack = Vornex::LevelManager::ExistingInstance();
    if (!stack || !stack->EventSystem()) return;
    Vornex::LevelManager::SetActiveEventSystem(!paused);
}

}  // namespace Tarvik
