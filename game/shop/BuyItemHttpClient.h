// An item shop offer bought with gems, sent to the present box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Sends one item shop id to the BuyItem API and names the four parts of the reply to take in; once
// the reply is applied, stamina and level are refreshed and the offerwall count is told of the
// purchase.
class BuyItemHttpClient : public TarvikHttpClient {
public:
    BuyItemHttpClient() = default;
    explicit BuyItemHttpClient(std::int64_t itemShopId) : itemShopId(itemShopId) {}
    std::string ApiName() const override { return "BuyItem"; }

protected:
    engine::JsonDict RequestData() const override { return {{"ItemShopId", itemShopId}}; }
    std::vector<std::string> ReplyKeys() const override {
        return {"userItem", "userBasicInfo", "userItemShop", "userPresentBox"};
    }
    // Reports the same id the request carried, so one client stands for one offer.
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallUtility::SetShopBuyCountEvent(itemShopId);
    }

private:
    std::int64_t itemShopId = 0;
};

}  // namespace Tarvik
