// The flight of the spirit-gain effect: from where an enemy fell towards the screen's
// top-right corner, eased by its curve per frame; arrived, the effect goes back to the pool.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "framework/battle/BattleComponent.h"

namespace Tarvik {

class BattleSpiritEffectController : public Vornex::BattleComponent {
    ENGINE_COMPONENT(BattleSpiritEffectController)
public:
    BattleSpiritEffectController();
    BattleSpiritEffectController(const BattleSpiritEffectController&) = default;

    static constexpr float kRatePerFrame = 1.0f / 1200.0f;
    static constexpr float kArrivalDistance = 0.1f;

    engine::AnimationCurve curve;
    engine::Vector3 startPosition;
    engine::Vector3 endPosition;
    float rate = 0;

    void Move();

protected:
    void OnEnable() override { restart = true; }
    void Update() override;

private:
    // Each show of the pooled node flies again from where it was placed.
    void Restart();
    bool restart = true;
};

}  // namespace Tarvik
