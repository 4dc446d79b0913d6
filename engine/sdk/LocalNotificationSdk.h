// The device's local-notification plugin: schedule after a delay, cancel all, permission.
#pragma once

#include <string>
#include <vector>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

// Declares the scheduling of local notifications and a recording version that holds them in a list
// instead of showing them. Scheduling appends to the list and cancelling empties it; both also go
// to the call log, which cancelling leaves intact.
class LocalNotificationSdk {
public:
    virtual ~LocalNotificationSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsPermitted() = 0;
    virtual void OpenAppSetting() = 0;
    virtual void Schedule(int delaySeconds, const std::string& message,
                          const std::string& title) = 0;
    virtual void CancelAll() = 0;
};

class RecordingLocalNotificationSdk : public LocalNotificationSdk, public SdkCallLog {
public:
    // Equality compares all the fields, so a test can match a whole entry at once.
    struct Scheduled {
        int delaySeconds;
        std::string message;
        std::string title;
        bool operator==(const Scheduled&) const = default;
    };
    void Initialize() override { Record("Initialize"); }
    bool IsPermitted() override {
        Record("IsPermitted");
        return permitted;
    }
    void OpenAppSetting() override { Record("OpenAppSetting"); }
    void Schedule(int d, const std::string& m, const std::string& t) override {
        // Equal entries are kept side by side, and permitted is not consulted, so scheduling while
        // it is false still adds an entry.
        scheduled.push_back({d, m, t});
        Record("Schedule", {std::to_string(d), m, t});
    }
    void CancelAll() override {
        scheduled.clear();
        Record("CancelAll");
    }
    bool permitted = true;
    std::vector<Scheduled> scheduled;  // what is scheduled now
};

}  // namespace engine
