// Base of the two strengthen clients: the grown characters with their new levels, index for
// index, and one counted event per character after the tables.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

class StrengthenHttpClient : public TarvikHttpClient {
public:
    StrengthenHttpClient() = default;
    StrengthenHttpClient(std::vector<std::int64_t> userCharacterId, std::vector<std::int32_t> level)
        : userCharacterId(std::move(userCharacterId)), level(std::move(level)) {}

protected:
    engine::JsonDict RequestData() const override {
        return {{"UserCharacterId", ClientSteps::Array(userCharacterId)},
                {"Level", ClientSteps::Array(level)}};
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
