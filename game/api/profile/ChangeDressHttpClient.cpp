#include "game/api/profile/ChangeDressHttpClient.h"

#include "game/api/session/AccountHooks.h"

namespace Tarvik {

engine::JsonDict ChangeDressHttpClient::RequestData() const {
    return {{"ItemId", itemId}};
}

void ChangeDressHttpClient::OnReplyApplied(const HttpResponse&) {
    AccountHooks::StaminaAndLevel();
}

}  // namespace Tarvik
