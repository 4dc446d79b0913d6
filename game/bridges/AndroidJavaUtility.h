// The Android queries the game makes through the platform bridge: permissions, API level, the
// front activity, installed packages and free storage.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik {

class AndroidJavaUtility {
public:
    AndroidJavaUtility() = delete;

    // Whether the system answers "granted" for this app and the permission.
    static bool HasPermission(const std::string& permission);
    static int GetApiLevel();
    // The engine's current Android activity, by name.
    static std::string GetCurrentActivty();
    // Whether an installed application has exactly that package name (ordinal comparison);
    // the bridge's local reference frame is closed again on every path.
    static bool CheckInstalledPackage(const std::string& packageName);
    // The package name of the installed-application list's element index; the empty text when
    // the platform call fails.
    static std::string GetPackageName(int index);
    // Free space of the file system holding the temporary cache folder, in whole mebibytes,
    // computed in 64 bits so that large storage neither wraps nor turns negative; 0 when the
    // system cannot say.
    static std::int64_t AvailableStorageBytes();
};

}  // namespace Tarvik
