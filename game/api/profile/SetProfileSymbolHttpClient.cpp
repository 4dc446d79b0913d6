/*
 * Sends the chosen symbol, then refreshes stamina and level.
 */
#include "game/profile/api/SetProfileSymbolHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

engine::JsonDict SetProfileSymbolHttpClient::RequestData() const {
    return {{"Symbol", symbol}};
}

void SetProfileSymbolHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    // Reports the value this client sent, not one read from the reply.
    OfferwallUtility::SetSymbolEvent(symbol);
}

}  // namespace Tarvik
