// The local-notification bridge: the stamina-full and café reminders.
#pragma once

namespace Tarvik {

class LocalPushManager {
public:
    static constexpr const char* kStaminaMessage = "スタミナが全回復しました";
    static constexpr const char* kStaminaTitle = "スタミナ最大";

    LocalPushManager() = delete;
    static void Initialize();
    // Cancels every scheduled reminder and schedules the stamina one (when the player's
    // setting is on and the clock is below its cap). The café reminder is scheduled by the
    // café's own work.
    static void UpdateLocalPush();
};

}  // namespace Tarvik
