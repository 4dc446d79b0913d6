// Runs one soldier over when the spell bus's front passes it (the hit once, then its
// knock-back), until the front is past the enemy gate; the component goes with its soldier's
// node (deactivated or destroyed) and with the bus.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleComponent.h"
#include "game/data/master/MasterStageEntity.h"

namespace Tarvik {

class BusHitCharacterController : public Vornex::BattleComponent {
    ENGINE_COMPONENT(BusHitCharacterController)
public:
    BusHitCharacterController() = default;
    BusHitCharacterController(const BusHitCharacterController&) = delete;

    void Initialize(engine::Node* bus, const Vornex::AttackData& attack);
    void DeleteComponent();
    bool HasHit() const { return hit; }
    // The vehicle's front: its x plus a quarter of its "null_collision" bone, less 0.2.
    float FrontX() const;

protected:
    void Update() override;
    void OnDisable() override { DeleteComponent(); }

private:
    engine::Ref<engine::Node> bus;
    std::optional<Vornex::AttackData> attack;
    std::shared_ptr<MasterStageEntity> masterStage;
    float collisionX = 0;
    std::optional<bool> lastBehind;
    bool hit = false;
    bool deleted = false;
};

}  // namespace Tarvik
