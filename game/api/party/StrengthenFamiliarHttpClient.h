// Level-ups of familiars and artifacts bought with held experience.
#pragma once

#include <string>
#include <vector>

#include "game/unit/api/StrengthenHttpClient.h"

namespace Tarvik {

// Names the StrengthenFamiliar call and its eight reply tables, with constructors inherited from
// StrengthenHttpClient. Six tables match StrengthenWeaponHttpClient; userCharacterGroup and
// userCharacterAlbum are added here, and userMissionRecordCommon is absent.
class StrengthenFamiliarHttpClient : public StrengthenHttpClient {
public:
    using StrengthenHttpClient::StrengthenHttpClient;
    std::string ApiName() const override { return "StrengthenFamiliar"; }

protected:
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userCharacter",   "userItemShop",       "userMission",
                "userItem",      "userPartyNormal", "userCharacterGroup", "userCharacterAlbum"};
    }
};

}  // namespace Tarvik
