#include "game/api/profile/SetProfileSymbolHttpClient.h"

#include "game/api/session/AccountHooks.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

engine::JsonDict SetProfileSymbolHttpClient::RequestData() const {
    return {{"Symbol", symbol}};
}

void SetProfileSymbolHttpClient::OnReplyApplied(const HttpResponse&) {
    AccountHooks::StaminaAndLevel();
    OfferwallUtility::SetSymbolEvent(symbol);
}

}  // namespace Tarvik
