/*
 * Updates the runtime's one stamina clock, taking a new recovery start only when the clock was
 * full before the change.
 */
#include "game/shop/StaminaManager.h"

#include "engine/runtime/Runtime.h"
#include "framework/time/ServerTime.h"

namespace Tarvik {

StaminaManager& StaminaManager::Get() {
    return engine::Runtime::Get().Service<StaminaManager>();
}

void StaminaManager::UseStamina(std::int32_t usePoint, const Vornex::DateTime& lastRecoveryTime) {
    auto& self = Get();
    if (usePoint >= self.stamina_) return;
    // IsFull must be asked before the new value is stored: going from 50 of 50 to 30, the clock
    // would no longer read as full.
    if (self.IsFull()) self.recoveryStart_ = lastRecoveryTime;
    self.stamina_ = usePoint;
}

void StaminaManager::UpdateStamina(std::int32_t nowPoint) {
    auto& self = Get();
    if (self.IsFull()) self.recoveryStart_ = Vornex::ServerTime::Now();
    self.stamina_ = nowPoint;
}

void StaminaManager::SetMaxStamina(std::int32_t maxPoint) {
    Get().maxStamina_ = maxPoint;
}

}  // namespace Tarvik
