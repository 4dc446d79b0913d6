// A battle start with up to three guests' parties.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Posts a stage, the player's party and three guest slots, each a user id with a party number. The
// base class applies the returned basic info before the hook refreshes stamina and level. Unlike
// StartBattleHttpClient, it takes no stage rows and reports no start event.
class StartMultiBattleHttpClient : public TarvikHttpClient {
public:
    StartMultiBattleHttpClient() = default;
    StartMultiBattleHttpClient(std::int64_t stageId, std::int32_t partyNumber,
                               std::int64_t guest1UserId, std::int32_t guest1PartyNo,
                               std::int64_t guest2UserId, std::int32_t guest2PartyNo,
                               std::int64_t guest3UserId, std::int32_t guest3PartyNo)
        : stageId(stageId),
          partyNumber(partyNumber),
          guest1UserId(guest1UserId),
          guest1PartyNo(guest1PartyNo),
          guest2UserId(guest2UserId),
          guest2PartyNo(guest2PartyNo),
          guest3UserId(guest3UserId),
          guest3PartyNo(guest3PartyNo) {}
    std::string ApiName() const override { return "StartMultiBattle"; }

protected:
    // The six guest keys are sent whatever their values. If the caller passes 0 for the second
    // guest, the request still carries Guest2UserId and Guest2PartyNo as 0.
    engine::JsonDict RequestData() const override {
        return {{"StageId", stageId},           {"PartyNumber", partyNumber},
                {"Guest1UserId", guest1UserId}, {"Guest1PartyNo", guest1PartyNo},
                {"Guest2UserId", guest2UserId}, {"Guest2PartyNo", guest2PartyNo},
                {"Guest3UserId", guest3UserId}, {"Guest3PartyNo", guest3PartyNo}};
    }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    // Zero defaults keep a default-constructed client from holding indeterminate values.
    std::int64_t stageId = 0;
    std::int32_t partyNumber = 0;
    std::int64_t guest1UserId = 0;
    std::int32_t guest1PartyNo = 0;
    std::int64_t guest2UserId = 0;
    std::int32_t guest2PartyNo = 0;
    std::int64_t guest3UserId = 0;
    std::int32_t guest3PartyNo = 0;
};

}  // namespace Tarvik
