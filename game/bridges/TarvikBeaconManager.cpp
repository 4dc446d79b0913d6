/*
 * Passes the beacon SDK's events to the live manager and turns a notification into at most one
 * stored row per beacon. StartMonitoring installs the callbacks; a notification text then goes
 * through BeaconManagerWillShowNotificationMessage, which parses it, to RecordBeacon, which checks
 * the id and writes the row. Both notification handlers answer false on every path, so the answer
 * does not tell whether a row was stored.
 */
#include "game/bridges/TarvikBeaconManager.h"

#include <exception>
#include <limits>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/sdk/Sdk.h"
#include "framework/ext/ExNumber.h"
#include "game/bridges/AndroidJavaUtility.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/shell/ui/validation/Validation.h"

namespace Tarvik {

void TarvikBeaconManager::StartMonitoring() {
    auto& sdk = engine::Sdk::Beacon();
    // The SDK may call back after this component is gone: each callback holds a weak handle.
    engine::Ref<TarvikBeaconManager> self(this);
    // The callbacks are installed before monitoring starts, so an early event already finds its
    // handler.
    sdk.SetPermissionResultCallback([self](bool granted) {
        if (self) self->BeaconManagerScanRequestPermissionsResult(granted);
    });
    sdk.SetWillReceiveNotificationCallback([self](const std::string& text) {
        return self ? self->BeaconManagerWillReceiveNotification(text) : false;
    });
    sdk.SetWillShowNotificationMessageCallback([self](const std::string& text) {
        return self ? self->BeaconManagerWillShowNotificationMessage(text) : false;
    });
    // Android asks for permissions at run time from API level 23: level 22 skips this call, level
    // 23 makes it.
    if (AndroidJavaUtility::GetApiLevel() > kPermissionActivityApiLevel)
        sdk.SetPermissionActivity(AndroidJavaUtility::GetCurrentActivty());
    sdk.StartMonitoring();
}

void TarvikBeaconManager::BeaconManagerScanRequestPermissionsResult(bool granted) {
    // Goes straight to the SDK, since StartMonitoring has already installed the callbacks.
    if (granted) engine::Sdk::Beacon().StartMonitoring();
}

bool TarvikBeaconManager::BeaconManagerWillReceiveNotification(const std::string&) {
    return false;
}

bool TarvikBeaconManager::BeaconManagerWillShowNotificationMessage(
    const std::string& notificationDataStr) {
    std::map<std::string, std::string> data;
    try {
        data = engine::BeaconSdk::Deserialize(notificationDataStr);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("beacon notification ignored: ") + e.what());
        return false;
    }
    // Each entry reads the same "title": the first records, the rest find the row.
    for (std::size_t i = 0; i < data.size(); ++i) {
        auto title = data.find("title");
        if (title == data.end()) break;
        RecordBeacon(Vornex::ExNumber::ToInt(title->second, 0));
    }
    return false;
}

bool TarvikBeaconManager::RecordBeacon(std::int64_t masterBeaconId) {
    // Tested before the cast to 32 bits below: 2147483647 goes on, 2147483648 is refused instead
    // of being narrowed to some other id.
    if (masterBeaconId > std::numeric_limits<std::int32_t>::max()) return false;
    if (!Validation::Beacon::ExistMasterBeaconById(masterBeaconId)) return false;
    if (Validation::Beacon::IsReceivedBeaconRewardById(masterBeaconId)) return false;
    if (Validation::Beacon::ExistLocalDataById(masterBeaconId)) return false;
    auto row = std::make_shared<LocalUserBeaconReceiveEntity>();
    // Ids follow the row count: with two rows stored the next one gets 3. This relies on rows not
    // being deleted.
    row->SetId(LocalUserBeaconReceiveRepository::Count() + 1);
    row->SetEnable(true);
    row->SetMasterBeaconId(static_cast<std::int32_t>(masterBeaconId));
    LocalUserBeaconReceiveRepository::Insert(row);
    LocalUserBeaconReceiveRepository::SaveSync(true);
    return true;
}

}  // namespace Tarvik
