// The beacon-detection SDK: callbacks, the permission activity and monitoring.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

class BeaconSdk {
public:
    using PermissionResult = std::function<void(bool granted)>;
    using NotificationCallback = std::function<bool(const std::string& notificationData)>;
    virtual ~BeaconSdk() = default;
    virtual void SetPermissionResultCallback(PermissionResult callback) = 0;
    virtual void SetWillReceiveNotificationCallback(NotificationCallback callback) = 0;
    virtual void SetWillShowNotificationMessageCallback(NotificationCallback callback) = 0;
    virtual void SetPermissionActivity(const std::string& activity) = 0;
    virtual void StartMonitoring() = 0;

    // The SDK's serialized text of a string-keyed map, as it hands notifications over, and its
    // reading back; a malformed text throws std::runtime_error, the empty text is no entry.
    static std::string Serialize(const std::map<std::string, std::string>& data);
    static std::map<std::string, std::string> Deserialize(const std::string& text);
};

// Records the set-up; a test plays the SDK's side with the Deliver and Answer calls.
class RecordingBeaconSdk : public BeaconSdk, public SdkCallLog {
public:
    void SetPermissionResultCallback(PermissionResult c) override {
        permission_ = std::move(c);
        Record("SetPermissionResultCallback");
    }
    void SetWillReceiveNotificationCallback(NotificationCallback c) override {
        willReceive_ = std::move(c);
        Record("SetWillReceiveNotificationCallback");
    }
    void SetWillShowNotificationMessageCallback(NotificationCallback c) override {
        willShow_ = std::move(c);
        Record("SetWillShowNotificationMessageCallback");
    }
    void SetPermissionActivity(const std::string& a) override {
        Record("SetPermissionActivity", {a});
    }
    void StartMonitoring() override {
        ++monitoringStarts;
        Record("StartMonitoring");
    }

    void AnswerPermission(bool granted) {
        if (permission_) permission_(granted);
    }
    // Returns the callbacks' answers; false when none is set.
    bool DeliverNotification(const std::map<std::string, std::string>& data) {
        return DeliverText(Serialize(data));
    }
    // The same with the text as it arrived, malformed or not.
    bool DeliverText(const std::string& text) {
        bool received = willReceive_ ? willReceive_(text) : false;
        bool shown = willShow_ ? willShow_(text) : false;
        return received || shown;
    }
    int monitoringStarts = 0;

private:
    PermissionResult permission_;
    NotificationCallback willReceive_;
    NotificationCallback willShow_;
};

}  // namespace engine
