#include "game/data/user/StaminaManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "framework/ext/ExString.h"
#include "framework/time/ServerTime.h"

namespace Tarvik {

StaminaManager& StaminaManager::Get() {
    return engine::Runtime::Get().Service<StaminaManager>();
}

void StaminaManager::Initialize(std::int32_t stamina, std::int32_t maxStamina,
                                std::int32_t apRecoverySeconds,
                                const Vornex::DateTime& lastRecoveryTime) {
    auto& self = Get();
    self.stamina_ = stamina;
    self.maxStamina_ = maxStamina;
    self.recoverySeconds_ = apRecoverySeconds > 0 ? apRecoverySeconds : kDefaultRecoverySeconds;
    self.recoveryStart_ = lastRecoveryTime;
    self.initialized_ = true;
}

std::int32_t StaminaManager::NowStamina() {
    auto& self = Get();
    if (self.IsFull()) return self.stamina_;
    std::int64_t elapsed = Vornex::ServerTime::Now().TicksSince(self.recoveryStart_) /
                           Vornex::DateTime::kTicksPerSecond;
    if (elapsed <= 0) return self.stamina_;
    std::int64_t regained = elapsed / self.recoverySeconds_;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(self.maxStamina_, self.stamina_ + regained));
}

std::string StaminaManager::GetRestRecoveryTime(const std::string& offset) {
    auto& self = Get();
    if (NowStamina() >= self.maxStamina_) return offset;
    std::int64_t elapsed = Vornex::ServerTime::Now().TicksSince(self.recoveryStart_) /
                           Vornex::DateTime::kTicksPerSecond;
    if (elapsed < 0) elapsed = 0;
    std::int64_t rest = self.recoverySeconds_ - elapsed % self.recoverySeconds_;
    return Vornex::ExString::Format("{0:00}:{1:00}", rest / 60, rest % 60);
}

void StaminaManager::UseStamina(std::int32_t usePoint, const Vornex::DateTime& lastRecoveryTime) {
    auto& self = Get();
    if (usePoint >= self.stamina_) return;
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
