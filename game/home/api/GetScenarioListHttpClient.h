// The player's scenario rows.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Calls GetScenarioList and names userScenario as its reply key, adding no request data or reply
// step of its own.
class GetScenarioListHttpClient : public TarvikHttpClient {
public:
    GetScenarioListHttpClient() = default;
    std::string ApiName() const override { return "GetScenarioList"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userScenario"}; }
};

}  // namespace Tarvik
