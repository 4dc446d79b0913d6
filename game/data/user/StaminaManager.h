// The stamina clock: the stamina shown between replies, regained on the server clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/ext/DateTime.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// Per runtime. Set after login and corrected by every reply that carries the account row; in
// between a per-frame step adds the points the server would have added, one each time a whole
// period is strictly exceeded.
class StaminaManager {
public:
    explicit StaminaManager(engine::Runtime&) {}
    static StaminaManager& Current();

    static void Initialize(std::int32_t stamina, std::int32_t maxStamina,
                           std::int32_t apRecoverySeconds,
                           const Vornex::DateTime& lastRecoveryTime);
    // The same with the time as text; a text that is no date throws before anything changes.
    static void Initialize(std::int32_t stamina, std::int32_t maxStamina,
                           std::int32_t apRecoverySeconds, const std::string& lastRecoveryTime);
    bool IsInitialized() const { return initialized_; }

    static std::int32_t NowStamina();
    // `offset` at or above the cap; else the time to the next point as "mm:ss" (hours dropped).
    static std::string GetRestRecoveryTime(const std::string& offset);
    // 0 at or above the cap; else the seconds until the cap is reached, in 32-bit arithmetic.
    static std::int32_t GetSecondsToMaxRecovery();

    // usePoint is the stamina left after a spend: nothing when it is not below the clock's;
    // else a full clock starts its period at lastRecoveryTime, the stamina becomes usePoint,
    // and the reminders are refreshed.
    static void UseStamina(std::int32_t usePoint, const Vornex::DateTime& lastRecoveryTime);
    static void UseStamina(std::int32_t usePoint, const std::string& lastRecoveryTime);
    // A full clock restarts its period at the server's now (reminders refreshed); the stamina
    // becomes nowPoint, up or down, unclamped.
    static void UpdateStamina(std::int32_t nowPoint);
    static void UpdateMaxStamina(std::int32_t maxStamina);
    static void UpdateStaminaRecoverySeconds(std::int32_t staminaRecoverySeconds);
    // What refreshes the local reminders (set by the layer that schedules them).
    static void SetReminderRefresh(std::function<void()> refresh);

    std::int32_t Stamina() const { return nowStamina_; }
    std::int32_t MaxStamina() const { return maxStamina_; }
    std::int32_t RecoverySeconds() const { return staminaRecoverySeconds_; }
    const Vornex::DateTime& RecoveryStart() const { return lastRecoveryTime_; }
    bool IsFull() const { return nowStamina_ >= maxStamina_; }

    // The per-frame recovery step (run by the clock's own component every frame).
    void Advance();

private:
    void RefreshReminders() const;

    std::int32_t staminaRecoverySeconds_ = 60;
    std::int32_t nowStamina_ = 0;
    std::int32_t maxStamina_ = 0;
    double restRecoveryTime_ = 0;
    Vornex::DateTime lastRecoveryTime_;
    bool initialized_ = false;
    std::function<void()> reminderRefresh_;
};

}  // namespace Tarvik
