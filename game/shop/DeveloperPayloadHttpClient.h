// The developer payload handed to the store with a purchase; the caller reads result.payload.
#pragma once

#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class DeveloperPayloadHttpClient : public TarvikHttpClient {
public:
    DeveloperPayloadHttpClient() = default;
    explicit DeveloperPayloadHttpClient(std::string productId) : productId(std::move(productId)) {}
    std::string ApiName() const override { return "DeveloperPayload"; }

protected:
    engine::JsonDict RequestData() const override { return {{"ProductId", productId}}; }

private:
    std::string productId;
};

}  // namespace Tarvik
