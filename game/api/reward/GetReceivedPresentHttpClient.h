// A page of received presents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Asks for a stretch of received presents by Index and Length, both passed on without a range
// check. The reply uses the same userPresentBox key as GetPresentListHttpClient.
class GetReceivedPresentHttpClient : public TarvikHttpClient {
public:
    GetReceivedPresentHttpClient() = default;
    GetReceivedPresentHttpClient(std::int32_t index, std::int32_t length)
        : index(index), length(length) {}
    std::string ApiName() const override { return "GetReceivedPresent"; }

protected:
    engine::JsonDict RequestData() const override { return {{"Index", index}, {"Length", length}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userPresentBox"}; }

private:
    // A default-built client sends 0 for both values.
    std::int32_t index = 0;
    std::int32_t length = 0;
};

}  // namespace Tarvik
