/*
 * Sends the new name, or null from a default-built client, and refreshes stamina and level after
 * the reply.
 */
#include "game/api/profile/ChangeNameHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/api/session/AccountHooks.h"

namespace Tarvik {

engine::JsonDict ChangeNameHttpClient::RequestData() const {
    return {{"Name", AccountHooks::Text(name)}};
}

void ChangeNameHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
}

// Needs the matching OnConnectFinish, which turns input back on.
void ChangeNameHttpClient::OnConnectStart() {
    AccountHooks::LockInput();
}

void ChangeNameHttpClient::OnConnectFinish() {
    AccountHooks::UnlockInput();
}

}  // namespace Tarvik
