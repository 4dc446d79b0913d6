// One mission's reward received.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one MissionId to ReceiveMissionReward and names the present box, mission and item keys of
// the reply. The mission screen builds a new client for each claim, in receive-all too.
class ReceiveMissionRewardHttpClient : public TarvikHttpClient {
public:
    ReceiveMissionRewardHttpClient() = default;
    explicit ReceiveMissionRewardHttpClient(std::int64_t missionId) : missionId(missionId) {}
    std::string ApiName() const override { return "ReceiveMissionReward"; }

protected:
    engine::JsonDict RequestData() const override { return {{"MissionId", missionId}}; }
    std::vector<std::string> ReplyKeys() const override {
        return {"userPresentBox", "userMission", "userItem"};
    }

private:
    // Stays 0 in a default-built client, and RequestData sends it as it is.
    std::int64_t missionId = 0;
};

}  // namespace Tarvik
