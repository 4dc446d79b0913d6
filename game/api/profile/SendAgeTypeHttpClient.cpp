#include "game/api/profile/SendAgeTypeHttpClient.h"

#include "game/api/session/AccountHooks.h"
#include "game/bridges/OfferwallHelper.h"

namespace Tarvik {

engine::JsonDict SendAgeTypeHttpClient::RequestData() const {
    return {{"AgeType", ageType}};
}

void SendAgeTypeHttpClient::OnReplyApplied(const HttpResponse&) {
    AccountHooks::StaminaAndLevel();
    OfferwallHelper::SetUserAge();
}

}  // namespace Tarvik
