// The mission rows.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Fetches the userMission table; it takes no arguments and adds no request fields, so a
// default-built client is complete.
class GetMissionListHttpClient : public TarvikHttpClient {
public:
    GetMissionListHttpClient() = default;
    std::string ApiName() const override { return "GetMissionList"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userMission"}; }
};

}  // namespace Tarvik
