// The phone's operating-system queries: permissions, API level, activity, apps, free storage.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

// The file-system figures the system reports for one folder, each a 64-bit count.
struct FileSystemStats {
    std::int64_t availableBlocks = 0;
    std::int64_t blockSize = 0;
};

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

    // The platform bridge's own steps: a thread attached to the platform's VM, and local
    // reference frames that every query opened must close again.
    virtual void AttachCurrentThread() = 0;
    virtual void PushLocalFrame() = 0;
    virtual void PopLocalFrame() = 0;
    // The installed-application list read element by element, as the platform hands it.
    virtual int InstalledApplicationCount() = 0;
    // The package name of element index; throws std::runtime_error when the platform call fails.
    virtual std::string InstalledPackageNameAt(int index) = 0;
    // Free blocks and block size of the file system that holds folder; throws when unreadable.
    virtual FileSystemStats StatFs(const std::string& folder) = 0;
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

    void AttachCurrentThread() override {
        ++attachedThreads;
        Record("AttachCurrentThread");
    }
    void PushLocalFrame() override {
        ++openLocalFrames;
        Record("PushLocalFrame");
    }
    void PopLocalFrame() override {
        --openLocalFrames;
        Record("PopLocalFrame");
    }
    int InstalledApplicationCount() override;
    std::string InstalledPackageNameAt(int index) override;
    FileSystemStats StatFs(const std::string& folder) override;

    int apiLevel = 28;
    std::string currentActivity = "app.stand.in.MainActivity";
    std::vector<std::string> installedPackages = {"app.stand.in"};
    std::vector<std::string> grantedPermissions;
    std::optional<std::uint64_t> availableStorageBytes;
    // Elements whose package-name read fails, as a broken platform call would.
    std::set<int> failingPackageIndexes;
    // Reported as they stand when set; otherwise the real file system in 4 KiB blocks.
    std::optional<FileSystemStats> fileSystemStats;
    int attachedThreads = 0;
    int openLocalFrames = 0;
};

}  // namespace engine
