/*
 * Sends the birthday as text, or null from a default-built client, and refreshes stamina and level
 * after the reply.
 */
#include "game/api/profile/SetProfileBirthdayHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/api/session/AccountHooks.h"

namespace Tarvik {

engine::JsonDict SetProfileBirthdayHttpClient::RequestData() const {
    return {{"Birthday", AccountHooks::Text(birthday)}};
}

void SetProfileBirthdayHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
}

}  // namespace Tarvik
