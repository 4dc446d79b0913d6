/*
 * Sends the chosen dress as ItemId and refreshes stamina and level once the reply is applied.
 */
#include "game/cafe/api/ChangeDressHttpClient.h"

#include "game/api/ClientSteps.h"

namespace Tarvik {

engine::JsonDict ChangeDressHttpClient::RequestData() const {
    return {{"ItemId", itemId}};
}

void ChangeDressHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
}

}  // namespace Tarvik
