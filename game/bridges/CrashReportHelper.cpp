#include "game/bridges/CrashReportHelper.h"

#include <string>

#include "engine/sdk/Sdk.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/constants/AppConfig.h"

namespace Tarvik {

void CrashReportHelper::Initialize() {
    auto& sdk = engine::Sdk::CrashReport();
    sdk.SetEnabled(ExAccessPoint::IsProduct(AppConfig::AccessPoint));
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return;
    sdk.SetUserId(std::to_string(user->UserId()));
    sdk.AddExtraData("customerId", user->CustomerId().value_or(""));
    sdk.AddExtraData("name", user->Name().value_or(""));
}

}  // namespace Tarvik
