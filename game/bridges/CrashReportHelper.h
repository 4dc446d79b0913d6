// The crash-report SDK bridge: on for product builds only, told the account's user id.
#pragma once

#include "game/shell/core/constants/AccessPoint.h"

namespace Tarvik {

class CrashReportHelper {
public:
    CrashReportHelper() = delete;
    // Switches the SDK on for the product access point (off elsewhere), then tells it the
    // account row's user id. Reports leave the device, so the player's name and customer id
    // are never added to them.
    static void Initialize();
    // The same for the build of another access point.
    static void Initialize(AccessPoint accessPoint);
};

}  // namespace Tarvik
