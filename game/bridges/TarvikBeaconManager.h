// Receives the beacon SDK's notifications and records on the device which beacons were met,
// for a later beacon reward. Nothing starts it in this build: the table stays empty until
// something calls StartMonitoring.
#pragma once

#include <cstdint>
#include <string>

#include "framework/component/Singleton.h"

namespace Tarvik {

class TarvikBeaconManager : public Vornex::Singleton<TarvikBeaconManager> {
    ENGINE_COMPONENT(TarvikBeaconManager)

public:
    void Initialze() {}
    // Hands the SDK the three callbacks, the permission-request activity from API level 23
    // on, and starts monitoring.
    void StartMonitoring();

    void BeaconManagerScanRequestPermissionsResult(bool granted);
    bool BeaconManagerWillReceiveNotification(const std::string& notificationDataStr);
    // Records the beacon the notification names (its "title"), once per device, when it is a
    // master beacon whose reward was not received yet. A malformed text records nothing.
    bool BeaconManagerWillShowNotificationMessage(const std::string& notificationDataStr);
    void BeaconManagerRegisterServiceSucceeded() {}
    void BeaconManagerRegisterServiceFailed() {}
    void BeaconManagerErenterRegion() {}
    void BeaconManagerExitRegion() {}
    void BeaconManagerRanging() {}

    // The recording rule alone: true when a new row was added.
    static bool RecordBeacon(std::int64_t masterBeaconId);

    static constexpr int kPermissionActivityApiLevel = 22;
};

}  // namespace Tarvik
