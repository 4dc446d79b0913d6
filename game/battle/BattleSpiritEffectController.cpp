/*
 * Moves a pooled effect node step by step to the top-right corner of the main camera's view. The
 * first Update after enabling fixes start and target and then moves; without a camera the two are
 * equal, so the effect ends in that same frame.
 */
#include "game/battle/BattleSpiritEffectController.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleLookup.h"
#include "game/battle/EffectManager.h"

namespace Tarvik {

BattleSpiritEffectController::BattleSpiritEffectController()
    : curve(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

void BattleSpiritEffectController::Restart() {
    restart = false;
    startPosition = GetNode()->Position();
    endPosition = startPosition;
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 corner =
            camera->ScreenToWorldPoint(camera->ViewportToScreenPoint({1, 1, 0}));
        endPosition = {corner.x, corner.y, 0};
    }
    rate = 0;
}

void BattleSpiritEffectController::Update() {
    if (restart) Restart();
    Move();
}

void BattleSpiritEffectController::Move() {
    const float t = curve.Evaluate(rate);
    const engine::Vector3 p = startPosition + (endPosition - startPosition) * t;
    GetNode()->SetPosition(p);
    // The start travels with the node, so a step covers a share of the distance left, not of the
    // whole way. With the linear curve the shares run 0, 1/1200, 2/1200 and so on: a 10-unit
    // flight comes within 0.1 after about 105 frames.
    startPosition = p;
    rate += kRatePerFrame;
    const float dx = p.x - endPosition.x, dy = p.y - endPosition.y;
    if (std::sqrt(dx * dx + dy * dy) >= kArrivalDistance) return;
    if (EffectManager* pool = FindInScene<EffectManager>(*GetNode()))
        pool->DeleteEffect(GetNode());
    else
        GetNode()->SetActive(false);
}

}  // namespace Tarvik
