// The idols sent out to a sales place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Sends the id of the chosen sales place; only the player's basic info is named as a reply key, so
// no item rows are expected back.
class StartSalesHttpClient : public TarvikHttpClient {
public:
    StartSalesHttpClient() = default;
    explicit StartSalesHttpClient(std::int64_t salesPlaceId) : salesPlaceId(salesPlaceId) {}
    std::string ApiName() const override { return "StartSales"; }

protected:
    engine::JsonDict RequestData() const override { return {{"SalesPlaceId", salesPlaceId}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        // Counted in the reply hook and not when the request is built, so building or sending a
        // request adds nothing to the count.
        OfferwallUtility::SetCafeSalesCountEvent(salesPlaceId);
    }

private:
    std::int64_t salesPlaceId = 0;
};

}  // namespace Tarvik
