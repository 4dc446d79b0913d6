// An arena shop offer bought.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one arena shop id to the BuyPremium API and takes back the items and the present box;
// unlike the item shop call, it adds no step after the reply is applied.
class BuyPremiumHttpClient : public TarvikHttpClient {
public:
    BuyPremiumHttpClient() = default;
    explicit BuyPremiumHttpClient(std::int64_t arenaShopId) : arenaShopId(arenaShopId) {}
    std::string ApiName() const override { return "BuyPremium"; }

protected:
    engine::JsonDict RequestData() const override { return {{"ArenaShopId", arenaShopId}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userItem", "userPresentBox"}; }

private:
    std::int64_t arenaShopId = 0;
};

}  // namespace Tarvik
