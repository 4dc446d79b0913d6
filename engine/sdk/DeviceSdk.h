// The phone's operating-system queries: permissions, API level, activity, apps, free storage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

class DeviceSdk {
public:
    virtual ~DeviceSdk() = default;
    // The system's permission check for this app: 0 granted, -1 denied.
    virtual int CheckSelfPermission(const std::string& permission) = 0;
    virtual int ApiLevel() = 0;
    // The activity currently in front, by name.
    virtual std::string CurrentActivity() = 0;
    // Package names of the installed applications, in the system's order.
    virtual std::vector<std::string> InstalledPackageNames() = 0;
    // Free bytes of the file system that holds folder.
    virtual std::uint64_t AvailableStorageBytes(const std::string& folder) = 0;
};

// Answers from fields a test sets; free storage is the real file system's unless set.
class RecordingDeviceSdk : public DeviceSdk, public SdkCallLog {
public:
    int CheckSelfPermission(const std::string& permission) override;
    int ApiLevel() override {
        Record("ApiLevel");
        return apiLevel;
    }
    std::string CurrentActivity() override {
        Record("CurrentActivity");
        return currentActivity;
    }
    std::vector<std::string> InstalledPackageNames() override {
        Record("InstalledPackageNames");
        return installedPackages;
    }
    std::uint64_t AvailableStorageBytes(const std::string& folder) override;

    int apiLevel = 28;
    std::string currentActivity = "app.stand.in.MainActivity";
    std::vector<std::string> installedPackages = {"app.stand.in"};
    std::vector<std::string> grantedPermissions;
    std::optional<std::uint64_t> availableStorageBytes;
};

}  // namespace engine
