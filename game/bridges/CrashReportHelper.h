// The crash-report SDK bridge: on for product builds only, tagged with the account.
#pragma once

namespace Tarvik {

class CrashReportHelper {
public:
    CrashReportHelper() = delete;
    static void Initialize();
};

}  // namespace Tarvik
