// The arena ranking and the records it counts.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetArenaRankingHttpClient : public TarvikHttpClient {
public:
    GetArenaRankingHttpClient() = default;
    std::string ApiName() const override { return "GetArenaRanking"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userMissionRecordCommon"}; }
};

}  // namespace Tarvik
