#include "game/bridges/LocalPushManager.h"

#include "engine/sdk/Sdk.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/StaminaManager.h"

namespace Tarvik {

void LocalPushManager::Initialize() {
    engine::Sdk::LocalNotification().Initialize();
}

void LocalPushManager::UpdateLocalPush() {
    auto& notifications = engine::Sdk::LocalNotification();
    notifications.CancelAll();
    if (!LocalUserSettingReository::Current().IsEnabledStaminaLocalPush()) return;
    const int seconds = StaminaManager::GetSecondsToMaxRecovery();
    if (seconds > 0) notifications.Schedule(seconds, kStaminaMessage, kStaminaTitle);
}

}  // namespace Tarvik
