/*
 * Turns a release of mouse button 0 into a stream of the scene nodes hit by a ray from the main
 * camera.
 */
#include "framework/touch/ObservableTouchSceneNodeTrigger.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Vornex {

engine::rx::Observable<engine::Ref<engine::Node>>
ObservableTouchSceneNodeTrigger::OnTouchSceneNodeAsObservable() {
    // Created on first request; until then Update drops its hits and RaiseOnCompletedOnDestroy
    // does nothing.
    if (!onTouchSceneNode)
        onTouchSceneNode = std::make_unique<engine::rx::Subject<engine::Ref<engine::Node>>>();
    return *onTouchSceneNode;
}

void ObservableTouchSceneNodeTrigger::Update() {
    // Tested first, so a missing camera throws only on an enabled release.
    if (!engine::Input::GetMouseButtonUp(0) || !enable) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        throw std::runtime_error(
            "ObservableTouchSceneNodeTrigger: no main camera (a camera tagged \"MainCamera\")");
    engine::Vector3 p = engine::Input::MousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y}), hit)) return;
    engine::Node* node = hit.collider->GetNode();
    if (!node || !onTouchSceneNode) return;
    // Keeps an Update that runs during the notification from sending a second one.
    enable = false;
    onTouchSceneNode->OnNext(engine::Ref<engine::Node>(node));
    enable = true;
}

void ObservableTouchSceneNodeTrigger::RaiseOnCompletedOnDestroy() {
    if (onTouchSceneNode) onTouchSceneNode->OnCompleted();
}

}  // namespace Vornex
