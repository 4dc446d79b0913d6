// Whether a player under 20 may still spend this month; the caller reads result.isAvailable.
#pragma once

#include <cstdint>
#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class CheckAvailableGemShopHttpClient : public TarvikHttpClient {
public:
    CheckAvailableGemShopHttpClient() = default;
    explicit CheckAvailableGemShopHttpClient(std::int64_t gemShopId) : gemShopId(gemShopId) {}
    std::string ApiName() const override { return "CheckAvailableGemShop"; }

protected:
    engine::JsonDict RequestData() const override { return {{"GemShopId", gemShopId}}; }

private:
    std::int64_t gemShopId = 0;
};

}  // namespace Tarvik
