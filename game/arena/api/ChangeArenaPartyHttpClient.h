// An arena party set.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends the party number together with the group ids as one JSON array, and names userPartyArena
// as its reply key.
class ChangeArenaPartyHttpClient : public TarvikHttpClient {
public:
    // Without arguments the request would carry party number 0 and an empty id list.
    ChangeArenaPartyHttpClient() = default;
    // The list is taken by value and moved into the member, so a caller that moves its vector in
    // pays for no copy.
    ChangeArenaPartyHttpClient(std::int32_t partyNumber,
                               std::vector<std::int64_t> characterGroupIds)
        : partyNumber(partyNumber), characterGroupIds(std::move(characterGroupIds)) {}
    std::string ApiName() const override { return "ChangeArenaParty"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"PartyNumber", partyNumber},
                {"CharacterGroupIds", ClientSteps::Array(characterGroupIds)}};
    }
    std::vector<std::string> ReplyKeys() const override { return {"userPartyArena"}; }

private:
    std::int32_t partyNumber = 0;
    std::vector<std::int64_t> characterGroupIds;
};

}  // namespace Tarvik
