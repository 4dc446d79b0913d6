/*
 * Sets the crash-report SDK's switch from the access point, then gives it the user id if an
 * account row exists; a standard exception on the way ends as a logged warning.
 */
#include "game/bridges/CrashReportHelper.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

void CrashReportHelper::Initialize() {
    Initialize(AppConfig::AccessPoint);
}

void CrashReportHelper::Initialize(AccessPoint accessPoint) {
    try {
        auto& sdk = engine::Sdk::CrashReport();
        // Set before the account lookup, so the switch is right even without a row.
        sdk.SetEnabled(ExAccessPoint::IsProduct(accessPoint));
        auto user = UserBasicInfoRepository::GetCurrentUser();
        if (!user) return;
        sdk.SetUserId(std::to_string(user->UserId()));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("crash-report SDK: set-up failed: ") + e.what());
    }
}

}  // namespace Tarvik
