// Stamina recovered with an item or gems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends the recover type as a plain number under "RecoverType" and names the user's basic info and
// items as reply parts, since a recovery can change both.
class RecoverStaminaHttpClient : public TarvikHttpClient {
public:
    RecoverStaminaHttpClient() = default;
    explicit RecoverStaminaHttpClient(std::int32_t recoverType) : recoverType(recoverType) {}
    std::string ApiName() const override { return "RecoverStamina"; }

protected:
    engine::JsonDict RequestData() const override { return {{"RecoverType", recoverType}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo", "userItem"}; }
    // Stamina and level displays are refreshed here rather than by each caller.
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    // Stays 0, and is sent as 0, unless the constructor receives a type.
    std::int32_t recoverType = 0;
};

}  // namespace Tarvik
