#include "game/bridges/LocalPushManager.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "framework/time/ServerTime.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"

namespace Tarvik {

namespace {

// A reminder is a convenience: a failing plugin is logged, never the caller's failure.
template <class Call>
auto Guarded(const char* what, Call call, decltype(call(engine::Sdk::LocalNotification())) none) {
    try {
        return call(engine::Sdk::LocalNotification());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("local notifications: ") + what + " failed: " + e.what());
        return none;
    }
}

template <class Call>
void Guarded(const char* what, Call call) {
    try {
        call(engine::Sdk::LocalNotification());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("local notifications: ") + what + " failed: " + e.what());
    }
}

// Whole seconds from now to the outing's end, truncated toward zero.
std::int64_t SecondsToSalesEnd(const UserBasicInfoEntity& user) {
    const std::int64_t ticks = user.SalesEndTime().TicksSince(Vornex::ServerTime::Now());
    return ticks / Vornex::DateTime::kTicksPerSecond;
}

}  // namespace

void LocalPushManager::Initialize() {
    Guarded("initialize", [](engine::LocalNotificationSdk& sdk) { sdk.Initialize(); });
}

bool LocalPushManager::IsLocalPushPermitted() {
    return Guarded(
        "the permission check", [](engine::LocalNotificationSdk& sdk) { return sdk.IsPermitted(); },
        false);
}

void LocalPushManager::OpenAppSetting() {
    Guarded("opening the settings",
            [](engine::LocalNotificationSdk& sdk) { sdk.OpenAppSetting(); });
}

void LocalPushManager::Register(int delayTime, const std::string& message,
                                const std::string& title) {
    Guarded("scheduling",
            [&](engine::LocalNotificationSdk& sdk) { sdk.Schedule(delayTime, message, title); });
}

void LocalPushManager::CancelAll() {
    Guarded("cancelling", [](engine::LocalNotificationSdk& sdk) { sdk.CancelAll(); });
}

void LocalPushManager::UpdateLocalPush() {
    // Before the first start has made them, what is scheduled stays as it is.
    auto setting = LocalUserSettingReository::FirstOrNull();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!setting || !user) return;
    CancelAll();
    if (setting->IsEnabledStaminaLocalPush()) {
        const int seconds = StaminaManager::GetSecondsToMaxRecovery();
        if (seconds > 0) Register(seconds, kStaminaMessage, kStaminaTitle);
    }
    // Before the first reply the server clock reads as the calendar's first day, and any end
    // would lie centuries ahead: no outing reminder until the clock is known.
    const bool clockKnown = Vornex::ServerTime::Now() != Vornex::DateTime::MinValue();
    if (setting->IsEnabledCafeSalesLocalPush() && user->SalesPlaceId() != 0 && clockKnown) {
        const std::int64_t seconds = SecondsToSalesEnd(*user);
        if (seconds >= 1) {
            constexpr std::int64_t kLongest = std::numeric_limits<int>::max();
            Register(static_cast<int>(seconds < kLongest ? seconds : kLongest), kCafeSalesMessage,
                     kCafeSalesTitle);
        }
    }
}

}  // namespace Tarvik
