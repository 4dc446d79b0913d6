// The running sales outing broken off.
#pragma once

#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Holds no place id and overrides no RequestData, so nothing in this class tells the server which
// outing to stop. The reply hook refreshes stamina and level.
class StopSalesHttpClient : public TarvikHttpClient {
public:
    StopSalesHttpClient() = default;
    std::string ApiName() const override { return "StopSales"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }
};

}  // namespace Tarvik
