// The outcome of an arena battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Reports the outcome as the caller states it: the log id, the win flag and the remaining
// character count go into the request unchanged, with no check here that they agree.
class GetArenaResultHttpClient : public TarvikHttpClient {
public:
    // Default construction describes a loss: log id 0, isWin false and no character remaining.
    GetArenaResultHttpClient() = default;
    GetArenaResultHttpClient(std::int64_t arenaLogId, bool isWin, std::int32_t remainCharacter)
        : arenaLogId(arenaLogId), isWin(isWin), remainCharacter(remainCharacter) {}
    std::string ApiName() const override { return "GetArenaResult"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"ArenaLogId", arenaLogId}, {"IsWin", isWin}, {"RemainCharacter", remainCharacter}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userPresentBox", "userMission", "userItem"};
    }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    std::int64_t arenaLogId = 0;
    bool isWin = false;
    std::int32_t remainCharacter = 0;
};

}  // namespace Tarvik
