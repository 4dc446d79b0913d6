// One player ability raised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Sends the id of the ability to raise. The reply keys cover the ability row, the items and the
// player's basic info.
class StrengthenPlayerAbilityHttpClient : public TarvikHttpClient {
public:
    StrengthenPlayerAbilityHttpClient() = default;
    explicit StrengthenPlayerAbilityHttpClient(std::int32_t playerAbilityId)
        : playerAbilityId(playerAbilityId) {}
    std::string ApiName() const override { return "StrengthenPlayerAbility"; }

protected:
    engine::JsonDict RequestData() const override { return {{"PlayerAbilityId", playerAbilityId}}; }
    std::vector<std::string> ReplyKeys() const override {
        return {"userPlayerAbility", "userBasicInfo", "userItem"};
    }
    // Refreshes stamina and level first, then reports the raise with the same id the request
    // carried. Both wait for the reply hook, so building the request counts nothing.
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallUtility::SetStrengthenPlayerAbilityCountEvent(playerAbilityId);
    }

private:
    std::int32_t playerAbilityId = 0;
};

}  // namespace Tarvik
