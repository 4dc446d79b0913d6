// A finished outing closed; the caller reads its rewards and scenarios itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Asks the server to close the outing at one sales place. The reply keys take in the present box
// as well as the player's info and items, and the reply hook then refreshes stamina and level.
class GetSalesResultHttpClient : public TarvikHttpClient {
public:
    GetSalesResultHttpClient() = default;
    explicit GetSalesResultHttpClient(std::int64_t salesPlaceId) : salesPlaceId(salesPlaceId) {}
    std::string ApiName() const override { return "GetSalesResult"; }

protected:
    engine::JsonDict RequestData() const override { return {{"SalesPlaceId", salesPlaceId}}; }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userItem", "userPresentBox"};
    }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    // Stays 0 after the default constructor, and RequestData then sends 0.
    std::int64_t salesPlaceId = 0;
};

}  // namespace Tarvik
