/*
 * Keeps a running stamina count on server time. Stored values come from Initialize and the update
 * calls, while a driver component runs Advance every frame to turn the time since the last
 * recovery into points. The static methods reach the one instance of the runtime through Current,
 * which also creates the driver if it is absent. GetRestRecoveryTime shows the remainder left by
 * the latest Advance, whereas GetSecondsToMaxRecovery works from the server clock directly.
 */
#include "game/data/user/StaminaManager.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "framework/component/Singleton.h"
#include "framework/ext/ExString.h"
#include "framework/time/ServerTime.h"

namespace Tarvik {

namespace {

constexpr double kTicksPerSecond = static_cast<double>(Vornex::DateTime::kTicksPerSecond);

// Keeps the fraction of a second, which Advance needs for its strict comparison. A start later
// than the server's now gives a negative result, and with a positive period no points follow from
// it.
double SecondsSince(const Vornex::DateTime& start) {
    return static_cast<double>(Vornex::ServerTime::Now().TicksSince(start)) / kTicksPerSecond;
}

}  // namespace

namespace {

// Runs the clock's step every frame, on a node that survives scene loads.
class StaminaClockDriver : public Vornex::Singleton<StaminaClockDriver> {
    ENGINE_COMPONENT(StaminaClockDriver)
public:
    void Update() override { StaminaManager::Current().Advance(); }
};

}  // namespace

StaminaManager& StaminaManager::Current() {
    auto& self = engine::Runtime::Get().Service<StaminaManager>();
    // Checked on every access, so whichever caller comes first starts the per-frame step.
    if (!Vornex::Singleton<StaminaClockDriver>::ExistingInstance())
        Vornex::Singleton<StaminaClockDriver>::Instance();
    return self;
}

void StaminaManager::Initialize(std::int32_t stamina, std::int32_t maxStamina,
                                std::int32_t apRecoverySeconds,
                                const Vornex::DateTime& lastRecoveryTime) {
    auto& self = Current();
    self.nowStamina_ = stamina;
    self.maxStamina_ = maxStamina;
    self.staminaRecoverySeconds_ = apRecoverySeconds;
    self.lastRecoveryTime_ = lastRecoveryTime;
    self.initialized_ = true;
}

void StaminaManager::Initialize(std::int32_t stamina, std::int32_t maxStamina,
                                std::int32_t apRecoverySeconds,
                                const std::string& lastRecoveryTime) {
    Initialize(stamina, maxStamina, apRecoverySeconds, Vornex::DateTime::Parse(lastRecoveryTime));
}

void StaminaManager::Advance() {
    // A full clock leaves its start time untouched, so that time goes stale; this is why a spend
    // from a full bar sets a new start.
    if (nowStamina_ >= maxStamina_) return;
    double elapsed = SecondsSince(lastRecoveryTime_);
    const std::int64_t period = staminaRecoverySeconds_;
    // Widened before subtracting so that extreme values cannot overflow; always positive after the
    // return above.
    const std::int64_t missing = static_cast<std::int64_t>(maxStamina_) - nowStamina_;
    // The points of every period strictly exceeded, at once rather than one by one: a long
    // absence (or a period of zero or less, which the clock does not refuse) fills the bar
    // without looping per point.
    std::int64_t points = 0;
    if (period <= 0) {
        points = missing;
    } else if (elapsed > static_cast<double>(period)) {
        // Rounding up and taking one off leaves out a period that is only just complete. With a
        // period of 60, 60.5 seconds give 1 point, 120 still give 1, and 121 give 2.
        points = static_cast<std::int64_t>(std::ceil(elapsed / static_cast<double>(period))) - 1;
        if (points > missing) points = missing;
    }
    if (points > 0) {
        elapsed -= static_cast<double>(points * period);
        // The start moves by the periods paid out, not to the present, so the part already waited
        // is kept. With a period of 60 and 130 seconds elapsed, 2 points are added, the start
        // moves by 120 seconds and 50 seconds remain.
        lastRecoveryTime_ =
            lastRecoveryTime_.AddTicks(points * period * Vornex::DateTime::kTicksPerSecond);
        nowStamina_ = static_cast<std::int32_t>(nowStamina_ + points);
    }
    restRecoveryTime_ = static_cast<double>(period) - elapsed;
}

std::int32_t StaminaManager::NowStamina() {
    auto& self = Current();
    return self.nowStamina_;
}

std::string StaminaManager::GetRestRecoveryTime(const std::string& offset) {
    auto& self = Current();
    if (self.nowStamina_ >= self.maxStamina_) return offset;
    // Rounded to the millisecond, then whole minutes (0-59) and seconds (0-59) of the span.
    const std::int64_t millis = std::llround(self.restRecoveryTime_ * 1000.0);
    // Rounding to milliseconds first makes 59.9996 seconds show as 01:00 and not 00:59. A span of
    // 3725 seconds shows as 02:05, its hour dropped.
    const std::int64_t totalSeconds = millis / 1000;
    const std::int64_t minutes = (totalSeconds / 60) % 60;
    const std::int64_t seconds = totalSeconds % 60;
    return Vornex::ExString::Format("{0:00}:{1:00}", minutes, seconds);
}

std::int32_t StaminaManager::GetSecondsToMaxRecovery() {
    auto& self = Current();
    if (self.nowStamina_ >= self.maxStamina_) return 0;
    // Whole seconds, truncated. With a period of 60, stamina 8 of 10 and 25 seconds elapsed, the
    // result is 60 * 2 - 25 = 95.
    const auto elapsed =
        static_cast<std::int32_t>(Vornex::ServerTime::Now().TicksSince(self.lastRecoveryTime_) /
                                  Vornex::DateTime::kTicksPerSecond);
    // 32-bit arithmetic that wraps as the server's does, without signed overflow.
    const auto wide = static_cast<std::uint32_t>(self.staminaRecoverySeconds_) *
                          static_cast<std::uint32_t>(self.maxStamina_ - self.nowStamina_) -
                      static_cast<std::uint32_t>(elapsed);
    return static_cast<std::int32_t>(wide);
}

void StaminaManager::UseStamina(std::int32_t usePoint, const Vornex::DateTime& lastRecoveryTime) {
    auto& self = Current();
    if (usePoint >= self.nowStamina_) return;
    // Must come before the assignment, since it tests the old count. Going from 10 of 10 to 7
    // starts a new period; going from 8 of 10 to 5 keeps the one under way.
    if (self.nowStamina_ >= self.maxStamina_) self.lastRecoveryTime_ = lastRecoveryTime;
    self.nowStamina_ = usePoint;
    self.RefreshReminders();
}

void StaminaManager::UseStamina(std::int32_t usePoint, const std::string& lastRecoveryTime) {
    UseStamina(usePoint, Vornex::DateTime::Parse(lastRecoveryTime));
}

void StaminaManager::UpdateStamina(std::int32_t nowPoint) {
    auto& self = Current();
    if (self.nowStamina_ >= self.maxStamina_) {
        self.lastRecoveryTime_ = Vornex::ServerTime::Now();
        self.RefreshReminders();
    }
    self.nowStamina_ = nowPoint;
}

void StaminaManager::UpdateMaxStamina(std::int32_t maxStamina) {
    // The count is not clamped to the new cap; when it is at or above the cap, Advance simply
    // stops adding.
    Current().maxStamina_ = maxStamina;
}

void StaminaManager::UpdateStaminaRecoverySeconds(std::int32_t staminaRecoverySeconds) {
    // The new length also applies to the time already elapsed in the current period.
    Current().staminaRecoverySeconds_ = staminaRecoverySeconds;
}

void StaminaManager::SetReminderRefresh(std::function<void()> refresh) {
    Current().reminderRefresh_ = std::move(refresh);
}

void StaminaManager::RefreshReminders() const {
    // Calling an empty std::function throws, so without a registered callback this does nothing.
    if (reminderRefresh_) reminderRefresh_();
}

}  // namespace Tarvik
