// Runs one enemy over when the spell bus reaches it: the hit once, then its knock-back.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleComponent.h"

namespace Tarvik {

class BusHitCharacterController : public Vornex::BattleComponent {
    ENGINE_COMPONENT(BusHitCharacterController)
public:
    BusHitCharacterController() = default;
    BusHitCharacterController(const BusHitCharacterController&) = delete;

    void Initialize(engine::Node* bus, const Vornex::AttackData& attack);
    void DeleteComponent();
    bool HasHit() const { return hit; }

protected:
    void Update() override;
    void OnDisable() override { DeleteComponent(); }

private:
    engine::Ref<engine::Node> bus;
    std::optional<Vornex::AttackData> attack;
    bool hit = false;
    bool deleted = false;
};

}  // namespace Tarvik
