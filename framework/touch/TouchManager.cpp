/*
 * Turns pointer presses and releases into flick events and scene-node hits. Update stores the
 * press point, and on release stores the end point, classifies the move between the two and raises
 * at most one flick. When the two points coincide it also casts a ray from the main camera. The
 * static accessors hand out the streams of the one object that Instance() returns, so its Update
 * must run for subscribers to hear anything.
 */
#include "framework/touch/TouchManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Vornex {
namespace {
// The engine's vector equality: closer than 0.00001 counts as the same point.
bool SamePoint(engine::Vector3 a, engine::Vector3 b) {
    // Squared lengths spare a square root: 1e-10 is 0.00001 squared. A release one pixel away
    // gives 1 and is no tap.
    return (a - b).SqrMagnitude() < 1e-10f;
}
}  // namespace

TouchManager::Flick TouchManager::Classify(engine::Vector3 move, float flickDistance) {
    float ax = std::fabs(move.x), ay = std::fabs(move.y);
    // Both comparisons are strict, so an exact diagonal such as (150, 150) is None. With a
    // distance of 100, (120, -30) is Right, while (100, 0) is None because the limit itself does
    // not count.
    if (ay < ax) {
        if (move.x > flickDistance) return Flick::Right;
        if (move.x < -flickDistance) return Flick::Left;
    } else if (ax < ay) {
        if (move.y > flickDistance) return Flick::Up;
        if (move.y < -flickDistance) return Flick::Down;
    }
    return Flick::None;
}

void TouchManager::Update() {
    // The press is handled before the release, so a press and release seen in the same frame still
    // compare against the new press point.
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector3 p = engine::Input::MousePosition();
        touchDownPosition = {p.x, p.y, 0};
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    engine::Vector3 p = engine::Input::MousePosition();
    touchUpPosition = {p.x, p.y, 0};
    switch (Classify(touchUpPosition - touchDownPosition, flickDistance)) {
        case Flick::Right:
            onRightFlickSubject.OnNext({});
            break;
        case Flick::Left:
            onLeftFlickSubject.OnNext({});
            break;
        case Flick::Up:
            onUpFlickSubject.OnNext({});
            break;
        case Flick::Down:
            onDownFlickSubject.OnNext({});
            break;
        case Flick::None:
            break;
    }
    if (SamePoint(touchUpPosition, touchDownPosition)) ReportTouchedNode();
}

void TouchManager::ReportTouchedNode() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the tap is dropped silently; flicks do not depend on the camera.
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(touchUpPosition.XY()), hit)) return;
    if (engine::Node* node = hit.collider->GetNode())
        onTouchSceneNode.OnNext(engine::Ref<engine::Node>(node));
}

engine::rx::Observable<engine::rx::Unit> TouchManager::OnRightFlickAsObservable() {
    return Instance()->onRightFlickSubject.AsObservable();
}
engine::rx::Observable<engine::rx::Unit> TouchManager::OnLeftFlickAsObservable() {
    return Instance()->onLeftFlickSubject.AsObservable();
}
engine::rx::Observable<engine::rx::Unit> TouchManager::OnUpFlickAsObservable() {
    return Instance()->onUpFlickSubject.AsObservable();
}
engine::rx::Observable<engine::rx::Unit> TouchManager::OnDownFlickAsObservable() {
    return Instance()->onDownFlickSubject.AsObservable();
}
engine::rx::Observable<engine::Ref<engine::Node>> TouchManager::OnTouchSceneNodeAsObservable() {
    return Instance()->onTouchSceneNode.AsObservable();
}

}  // namespace Vornex
