// The stamina clock: the stamina shown between replies and when its recovery started.
#pragma once

#include <cstdint>

#include "framework/ext/DateTime.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// A least clock: it keeps the points, the maximum and the recovery start per runtime; the
// recovery ticking and the local reminders come with the shop's own work.
class StaminaManager {
public:
    explicit StaminaManager(engine::Runtime&) {}
    static StaminaManager& Get();

    // When usePoint is below the clock's stamina: a full clock starts recovering from
    // lastRecoveryTime; the stamina becomes usePoint.
    static void UseStamina(std::int32_t usePoint, const Vornex::DateTime& lastRecoveryTime);
    // A full clock restarts its recovery at the server's now; the stamina becomes nowPoint.
    static void UpdateStamina(std::int32_t nowPoint);
    static void SetMaxStamina(std::int32_t maxPoint);

    std::int32_t Stamina() const { return stamina_; }
    std::int32_t MaxStamina() const { return maxStamina_; }
    const Vornex::DateTime& RecoveryStart() const { return recoveryStart_; }
    bool IsFull() const { return stamina_ >= maxStamina_; }

private:
    std::int32_t stamina_ = 0;
    std::int32_t maxStamina_ = 0;
    Vornex::DateTime recoveryStart_;
};

}  // namespace Tarvik
