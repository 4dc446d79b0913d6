// Client of GetUserData: the player's whole state, 35 tables, then the stamina clock.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetUserDataHttpClient : public TarvikHttpClient {
public:
    GetUserDataHttpClient() = default;
    std::string ApiName() const override { return "GetUserData"; }
    // The reply's tables in the order they are applied.
    static const std::vector<std::string>& Keys();

protected:
    std::vector<std::string> ReplyKeys() const override { return Keys(); }
    void OnReplyApplied(const HttpResponse& reply) override;
};

}  // namespace Tarvik
