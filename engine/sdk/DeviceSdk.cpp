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
    std::error_code ec;
    auto space = std::filesystem::space(folder, ec);
    if (ec)
        throw std::runtime_error("cannot read the free space of " + folder + ": " + ec.message());
    return space.available;
}

}  // namespace engine
