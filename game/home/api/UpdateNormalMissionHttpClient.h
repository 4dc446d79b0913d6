// One normal mission changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one MissionId to UpdateNormalMission, names userBasicInfo as its only reply key, and
// refreshes stamina and level once the reply is applied.
class UpdateNormalMissionHttpClient : public TarvikHttpClient {
public:
    UpdateNormalMissionHttpClient() = default;
    explicit UpdateNormalMissionHttpClient(std::int64_t missionId) : missionId(missionId) {}
    std::string ApiName() const override { return "UpdateNormalMission"; }

protected:
    engine::JsonDict RequestData() const override { return {{"MissionId", missionId}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    // Stays 0 in a default-built client, and RequestData sends that value unchanged.
    std::int64_t missionId = 0;
};

}  // namespace Tarvik
