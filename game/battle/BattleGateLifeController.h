// The life display of a gate base: the gauge over the gate and its damage stages.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/battle/BattleComponent.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace Tarvik {

class BattleGateLifeController : public Vornex::BattleComponent {
    ENGINE_COMPONENT(BattleGateLifeController)
public:
    BattleGateLifeController() = default;
    BattleGateLifeController(const BattleGateLifeController&) = delete;

    // 0 the player's gate, 1 the enemy gate; set on the template.
    int gateType = 0;

    void Initialize(int hp);
    // The gate's new hit points: gauge, and on entering a stage its animation and hit effect.
    void Damage(int hp);
    // Back to the first state, then the gauge; the full hit points stay.
    void Recover(int hp);
    // Gauge fill h ÷ m within 0..1; empty when m is 0 or less.
    void DrawImage(int h, int m);
    void PlayDamageEffect();

    int MaxHp() const { return maxHp; }
    engine::Image* GaugeImage() const { return gaugeImage.Get(); }

private:
    int maxHp = 0;
    std::string requestedStage;
    engine::Ref<engine::Image> gaugeImage;
    engine::Ref<engine::Animator> animator;
};

}  // namespace Tarvik
