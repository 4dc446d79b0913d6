// Forging one unit; input is off while the call runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/InputLockedHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Sends one owned character's id to be forged and names the six user tables expected back; once
// the reply is applied, stamina and level are refreshed and the forge event is set for the same
// id.
class ForgingWeaponHttpClient : public InputLockedHttpClient {
public:
    ForgingWeaponHttpClient() = default;
    explicit ForgingWeaponHttpClient(std::int64_t userCharacterId)
        : userCharacterId(userCharacterId) {}
    std::string ApiName() const override { return "ForgingWeapon"; }

protected:
    engine::JsonDict RequestData() const override { return {{"UserCharacterId", userCharacterId}}; }
    std::vector<std::string> ReplyKeys() const override {
        return {"userCharacter", "userItem",      "userItemShop",
                "userMission",   "userBasicInfo", "userPartyNormal"};
    }
    // The event takes the id that was sent, not one read from the reply, and is set after the
    // refresh.
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallUtility::SetForgeEvent(userCharacterId);
    }

private:
    // Stays 0 after default construction, and RequestData sends it as it stands.
    std::int64_t userCharacterId = 0;
};

}  // namespace Tarvik
