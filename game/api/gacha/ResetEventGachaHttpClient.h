// The player's state of an event gacha reset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends a gacha id and lets the base class write the returned userEventGacha table. It has no hook
// of its own, so callers that need a follow-up step pass a success callback to CallRetryAPI.
class ResetEventGachaHttpClient : public TarvikHttpClient {
public:
    ResetEventGachaHttpClient() = default;
    explicit ResetEventGachaHttpClient(std::int64_t gachaId) : gachaId(gachaId) {}
    std::string ApiName() const override { return "ResetEventGacha"; }

protected:
    engine::JsonDict RequestData() const override { return {{"GachaId", gachaId}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userEventGacha"}; }

private:
    std::int64_t gachaId = 0;
};

}  // namespace Tarvik
