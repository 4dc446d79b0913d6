/*
 * Answers device queries from fields a test fills in, and logs each query before answering it, so
 * one that throws still appears in the log. The two storage queries fall back to the real file
 * system when their optional field is empty, and turn a failed read into std::runtime_error.
 */
#include "engine/sdk/DeviceSdk.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {

int RecordingDeviceSdk::CheckSelfPermission(const std::string& permission) {
    Record("CheckSelfPermission", {permission});
    bool granted = std::find(grantedPermissions.begin(), grantedPermissions.end(), permission) !=
                   grantedPermissions.end();
    return granted ? 0 : -1;
}

std::uint64_t RecordingDeviceSdk::AvailableStorageBytes(const std::string& folder) {
    Record("AvailableStorageBytes", {folder});
    if (availableStorageBytes) return *availableStorageBytes;
    // With an error_code, space() reports failure instead of throwing, which lets the message
    // below name the folder.
    std::error_code ec;
    auto space = std::filesystem::space(folder, ec);
    if (ec)
        throw std::runtime_error("cannot read the free space of " + folder + ": " + ec.message());
    return space.available;
}

int RecordingDeviceSdk::InstalledApplicationCount() {
    Record("InstalledApplicationCount");
    return static_cast<int>(installedPackages.size());
}

std::string RecordingDeviceSdk::InstalledPackageNameAt(int index) {
    Record("InstalledPackageNameAt", {std::to_string(index)});
    // The range is checked before the cast to size_t below, where -1 would become a huge index.
    if (failingPackageIndexes.count(index) || index < 0 ||
        index >= static_cast<int>(installedPackages.size()))
        throw std::runtime_error("the package name of application " + std::to_string(index) +
                                 " cannot be read");
    return installedPackages[static_cast<std::size_t>(index)];
}

FileSystemStats RecordingDeviceSdk::StatFs(const std::string& folder) {
    Record("StatFs", {folder});
    if (fileSystemStats) return *fileSystemStats;
    std::error_code ec;
    auto space = std::filesystem::space(folder, ec);
    if (ec)
        throw std::runtime_error("cannot read the file system of " + folder + ": " + ec.message());
    constexpr std::int64_t kBlock = 4096;
    // Integer division drops a partial block: 10000 free bytes give 2 blocks, which multiply back
    // to 8192.
    return {static_cast<std::int64_t>(space.available / kBlock), kBlock};
}

}  // namespace engine
