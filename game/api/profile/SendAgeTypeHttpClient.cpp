/*
 * Sends the age type, then refreshes stamina and level after the reply.
 */
#include "game/shop/api/SendAgeTypeHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/bridges/OfferwallHelper.h"

namespace Tarvik {

engine::JsonDict SendAgeTypeHttpClient::RequestData() const {
    return {{"AgeType", ageType}};
}

void SendAgeTypeHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    // The age is not handed over from this client's ageType.
    OfferwallHelper::SetUserAge();
}

}  // namespace Tarvik
