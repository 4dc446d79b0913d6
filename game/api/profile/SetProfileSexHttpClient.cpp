/*
 * Sends the gender number, with input locked while connecting, then refreshes stamina and level
 * and updates the offerwall's gender.
 */
#include "game/api/profile/SetProfileSexHttpClient.h"

#include "game/api/ClientSteps.h"
#include "game/api/session/AccountHooks.h"
#include "game/bridges/OfferwallHelper.h"

namespace Tarvik {

engine::JsonDict SetProfileSexHttpClient::RequestData() const {
    return {{"Sex", sex}};
}

void SetProfileSexHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
    OfferwallHelper::SetGender();
}

// Needs the matching OnConnectFinish, which turns input back on.
void SetProfileSexHttpClient::OnConnectStart() {
    AccountHooks::LockInput();
}

void SetProfileSexHttpClient::OnConnectFinish() {
    AccountHooks::UnlockInput();
}

}  // namespace Tarvik
