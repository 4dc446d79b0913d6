// The stamina clock: the stamina shown between replies and when its recovery started.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ext/DateTime.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// A least clock: it keeps the points, the maximum and the recovery start per runtime and
// regains one point per recovery interval on the server clock; the local reminders come with
// the shop's own work.
class StaminaManager {
public:
    static constexpr int kDefaultRecoverySeconds = 60;

    explicit StaminaManager(engine::Runtime&) {}
    static StaminaManager& Get();

    // Starts the clock for the run: the points, the maximum, the seconds per regained point
    // (below 1 counts as the default) and the time the last point was regained.
    static void Initialize(std::int32_t stamina, std::int32_t maxStamina,
                           std::int32_t apRecoverySeconds,
                           const Vornex::DateTime& lastRecoveryTime);
    bool IsInitialized() const { return initialized_; }
    // The stamina as regained by now on the server clock, never above the maximum (a stamina
    // over the maximum, from items, stays as it is).
    static std::int32_t NowStamina();
    // `offset` at or above the maximum; else the time to the next point as "mm:ss".
    static std::string GetRestRecoveryTime(const std::string& offset);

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
    std::int32_t recoverySeconds_ = kDefaultRecoverySeconds;
    bool initialized_ = false;
};

}  // namespace Tarvik
