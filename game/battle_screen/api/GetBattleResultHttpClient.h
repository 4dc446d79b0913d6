// The end of a won battle (or any arena battle): rewards, progress and missions.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Reports a finished battle to the server and takes over the player data that comes back. The
// constructor's figures are held unchanged until RequestData turns them into JSON; ReplyKeys names
// the tables expected in the reply, and OnReplyApplied then brings the displays and offerwall
// counters up to date. A default-built client carries stage 0 and empty lists.
class GetBattleResultHttpClient : public TarvikHttpClient {
public:
    GetBattleResultHttpClient() = default;
    GetBattleResultHttpClient(std::int64_t stageId, std::int32_t gateHp, std::int32_t clearTime,
                              std::vector<std::int64_t> enemyId,
                              std::vector<std::int32_t> enemyCrushNum)
        : stageId(stageId),
          gateHp(gateHp),
          clearTime(clearTime),
          enemyId(std::move(enemyId)),
          enemyCrushNum(std::move(enemyCrushNum)) {}
    std::string ApiName() const override { return "GetBattleResult"; }

protected:
    engine::JsonDict RequestData() const override {
        // The key names are the request's contract with the server. The enemy ids and crush counts
        // travel as two separate arrays, each in the order the caller gave.
        return {{"StageId", stageId},
                {"GateHp", gateHp},
                {"ClearTime", clearTime},
                {"EnemyId", ClientSteps::Array(enemyId)},
                {"EnemyCrushNum", ClientSteps::Array(enemyCrushNum)}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo",
                "userItem",
                "userStorage",
                "userChallenge",
                "userStage",
                "userScenario",
                "userMission",
                "userCharacterAlbum",
                "userEnemyAlbum",
                "userMissionRecordCommon",
                "userMissionRecordEnemy",
                "userMissionRecordCharacter",
                "userMissionRecordCharacterCategory",
                "userMissionRecordQuest",
                "userPresentBox",
                "userMissionRecordStage"};
    }
    void OnReplyApplied(const HttpResponse&) override {
        // Runs after the reply's tables are in, so the stamina and level shown can follow the new
        // userBasicInfo.
        ClientSteps::RefreshStaminaAndLevel();
        OfferwallHelper::SetUserStage();
        // Counts the stage this client was built for; the id is not read back from the reply.
        OfferwallUtility::SetBattleClearCountEvent(stageId);
    }

private:
    std::int64_t stageId = 0;
    std::int32_t gateHp = 0;
    std::int32_t clearTime = 0;
    std::vector<std::int64_t> enemyId;
    std::vector<std::int32_t> enemyCrushNum;
};

}  // namespace Tarvik
