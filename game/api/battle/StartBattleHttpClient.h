// The start of a quest battle: stamina spent, the stage row, the start counted.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Posts the stage, party and chosen items for a quest battle and takes the player's basic info and
// stage rows from the reply. The base class applies those tables first, then runs the hook, which
// refreshes stamina and level and reports the start for this stage.
class StartBattleHttpClient : public TarvikHttpClient {
public:
    StartBattleHttpClient() = default;
    StartBattleHttpClient(std::int64_t stageId, std::int32_t partyNumber,
                          std::vector<std::int64_t> itemId)
        : stageId(stageId), partyNumber(partyNumber), itemId(std::move(itemId)) {}
    std::string ApiName() const override { return "StartBattle"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"StageId", stageId},
                {"PartyNumber", partyNumber},
                {"ItemId", ClientSteps::Array(itemId)}};
    }
    // Must include userBasicInfo: the refresh in OnReplyApplied follows the table update and is
    // meant to see the new values.
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo", "userStage"}; }
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallUtility::SetQuestBattleStartCountEvent(stageId);
    }

private:
    std::int64_t stageId = 0;
    std::int32_t partyNumber = 0;
    std::vector<std::int64_t> itemId;
};

}  // namespace Tarvik
