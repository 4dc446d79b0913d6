// Going on after a lost battle, paid with an item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Asks the server to continue the battle of one stage. The stage id given at construction goes
// into the request and, once the reply is applied, into the offerwall's continue count, so one
// object serves one stage. The stamina and level refresh comes first.
class ContinueBattleHttpClient : public TarvikHttpClient {
public:
    ContinueBattleHttpClient() = default;
    explicit ContinueBattleHttpClient(std::int64_t stageId) : stageId(stageId) {}
    std::string ApiName() const override { return "ContinueBattle"; }

protected:
    engine::JsonDict RequestData() const override { return {{"StageId", stageId}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo", "userItem"}; }
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallUtility::SetBattleContinueCountEvent(stageId);
    }

private:
    std::int64_t stageId = 0;
};

}  // namespace Tarvik
