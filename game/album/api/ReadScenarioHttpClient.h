// One scenario reported as read, before the album plays it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Carries a single scenario id, so reporting several scenarios takes one request each.
class ReadScenarioHttpClient : public TarvikHttpClient {
public:
    ReadScenarioHttpClient() = default;
    // Explicit, so a bare number is never turned into a request by accident.
    explicit ReadScenarioHttpClient(std::int64_t scenarioId) : scenarioId(scenarioId) {}
    std::string ApiName() const override { return "ReadScenario"; }

protected:
    engine::JsonDict RequestData() const override { return {{"ScenarioId", scenarioId}}; }
    // The reply may touch the present box as well as the scenario rows.
    std::vector<std::string> ReplyKeys() const override {
        return {"userScenario", "userPresentBox"};
    }

private:
    std::int64_t scenarioId = 0;
};

}  // namespace Tarvik
