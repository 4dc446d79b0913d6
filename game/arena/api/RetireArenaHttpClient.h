// Giving up an arena battle.
#pragma once

#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Adds no request data of its own, so the call names neither the battle nor the rival.
class RetireArenaHttpClient : public TarvikHttpClient {
public:
    RetireArenaHttpClient() = default;
    std::string ApiName() const override { return "RetireArena"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    // As when departing, stamina and level are refreshed from the reply hook.
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }
};

}  // namespace Tarvik
