// Level-ups of units bought with held experience.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

class StrengthenWeaponHttpClient : public TarvikHttpClient {
public:
    StrengthenWeaponHttpClient() = default;
    StrengthenWeaponHttpClient(std::vector<std::int64_t> userCharacterId,
                               std::vector<std::int32_t> level)
        : userCharacterId(std::move(userCharacterId)), level(std::move(level)) {}
    std::string ApiName() const override { return "StrengthenWeapon"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"UserCharacterId", ClientSteps::Array(userCharacterId)},
                {"Level", ClientSteps::Array(level)}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userCharacter",           "userItemShop",   "userItem",
                "userMission",   "userMissionRecordCommon", "userPartyNormal"};
    }
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallUtility::SetStrengthenEvent(userCharacterId);
    }

private:
    std::vector<std::int64_t> userCharacterId;
    std::vector<std::int32_t> level;
};

}  // namespace Tarvik
