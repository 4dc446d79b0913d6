// The reward of one beacon received.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one beacon's id and names the seven tables its reply may bring.
class ReceiveBeaconRewardHttpClient : public TarvikHttpClient {
public:
    ReceiveBeaconRewardHttpClient() = default;
    explicit ReceiveBeaconRewardHttpClient(std::int32_t beaconId) : beaconId(beaconId) {}
    std::string ApiName() const override { return "ReceiveBeaconReward"; }

protected:
    engine::JsonDict RequestData() const override { return {{"BeaconId", beaconId}}; }
    // Besides userReceiveBeaconReward itself, the list covers storage, present box, scenario,
    // missions and album, so those tables can change with the reward too.
    std::vector<std::string> ReplyKeys() const override {
        return {"userScenario",
                "userStorage",
                "userPresentBox",
                "userMission",
                "userReceiveBeaconReward",
                "userMissionRecordCommon",
                "userCharacterAlbum"};
    }

private:
    // A default-built client sends 0.
    std::int32_t beaconId = 0;
};

}  // namespace Tarvik
