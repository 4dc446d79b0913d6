// The local-notification bridge: the stamina-full and café-outing reminders on the device.
#pragma once

#include <string>

namespace Tarvik {

class LocalPushManager {
public:
    static constexpr const char* kStaminaMessage = "スタミナが全回復しました";
    static constexpr const char* kStaminaTitle = "スタミナ最大";
    static constexpr const char* kCafeSalesMessage = "Verodが営業から戻りました";
    static constexpr const char* kCafeSalesTitle = "営業完了";

    LocalPushManager() = delete;
    // Once, while the title loads.
    static void Initialize();
    // Recomputes both reminders from scratch: nothing at all without the device settings row
    // or the account row; otherwise cancels every scheduled one, then schedules the stamina
    // reminder (its switch on, seconds to full above 0) and the outing reminder (its switch
    // on, an outing under way, its end at least one whole second ahead).
    static void UpdateLocalPush();
    static bool IsLocalPushPermitted();
    // The system's notification settings page of the app.
    static void OpenAppSetting();
    // One notification delayTime seconds from now.
    static void Register(int delayTime, const std::string& message, const std::string& title);
    static void CancelAll();
};

}  // namespace Tarvik
