// Giving up a quest battle; stamina comes back for an early retire.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Tells the server that a stage's battle is given up and whether stamina should come back. That
// choice is the caller's: the flag is sent as given and defaults to false. After the reply is
// applied, the stamina and level are refreshed, as userBasicInfo may have changed.
class RetireBattleHttpClient : public TarvikHttpClient {
public:
    RetireBattleHttpClient() = default;
    RetireBattleHttpClient(std::int64_t stageId, bool isStaminaRecover)
        : stageId(stageId), isStaminaRecover(isStaminaRecover) {}
    std::string ApiName() const override { return "RetireBattle"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"StageId", stageId}, {"IsStaminaRecover", isStaminaRecover}};
    }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo", "userItem"}; }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    std::int64_t stageId = 0;
    bool isStaminaRecover = false;
};

}  // namespace Tarvik
