// Characters taken out of storage into use.
#pragma once

#include <string>
#include <vector>

#include "game/unit/api/StorageHttpClient.h"

namespace Tarvik {

// Names the UseStorageCharacter call on the same base as the two exchanges. Its seven reply tables
// cover characters, groups, parties and missions, where the exchanges list userItem and
// userPresentBox.
class UseStorageCharacterHttpClient : public StorageHttpClient {
public:
    using StorageHttpClient::StorageHttpClient;
    std::string ApiName() const override { return "UseStorageCharacter"; }

protected:
    std::vector<std::string> ReplyKeys() const override {
        return {"userCharacter",  "userItemShop",       "userBasicInfo",
                "userMission",    "userCharacterGroup", "userMissionRecordCommon",
                "userPartyNormal"};
    }
};

}  // namespace Tarvik
