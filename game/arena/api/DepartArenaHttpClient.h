// Setting out against an arena rival.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Carries only the rival's user id, which stays 0 when the object is default-constructed.
class DepartArenaHttpClient : public TarvikHttpClient {
public:
    DepartArenaHttpClient() = default;
    explicit DepartArenaHttpClient(std::int64_t rivalUserId) : rivalUserId(rivalUserId) {}
    std::string ApiName() const override { return "DepartArena"; }

protected:
    engine::JsonDict RequestData() const override { return {{"RivalUserId", rivalUserId}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    // The refresh sits in the reply hook, not beside the request, so that it can go by the
    // userBasicInfo this reply brings.
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    std::int64_t rivalUserId = 0;
};

}  // namespace Tarvik
