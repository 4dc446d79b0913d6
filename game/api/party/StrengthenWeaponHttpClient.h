// Level-ups of units bought with held experience.
#pragma once

#include <string>
#include <vector>

#include "game/unit/api/StrengthenHttpClient.h"

namespace Tarvik {

// Names the StrengthenWeapon call and its seven reply tables, with constructors inherited from
// StrengthenHttpClient. Unlike the familiar call it lists userMissionRecordCommon, but neither the
// character group nor the album.
class StrengthenWeaponHttpClient : public StrengthenHttpClient {
public:
    using StrengthenHttpClient::StrengthenHttpClient;
    std::string ApiName() const override { return "StrengthenWeapon"; }

protected:
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userCharacter",           "userItemShop",   "userItem",
                "userMission",   "userMissionRecordCommon", "userPartyNormal"};
    }
};

}  // namespace Tarvik
