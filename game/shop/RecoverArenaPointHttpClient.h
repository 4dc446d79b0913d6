// Arena points recovered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/shell/core/enums/ArenaPointRecoverType.h"

namespace Tarvik {

// Sends the chosen recover type and names the user's basic info and items as the parts expected in
// the reply.
class RecoverArenaPointHttpClient : public TarvikHttpClient {
public:
    RecoverArenaPointHttpClient() = default;
    explicit RecoverArenaPointHttpClient(std::int32_t recoverType) : recoverType(recoverType) {}
    // Sends the enum's underlying number, so changing the values of ArenaPointRecoverType changes
    // the request.
    explicit RecoverArenaPointHttpClient(ArenaPointRecoverType type)
        : recoverType(static_cast<std::int32_t>(type)) {}
    std::string ApiName() const override { return "RecoverArenaPoint"; }

protected:
    engine::JsonDict RequestData() const override { return {{"RecoverType", recoverType}}; }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo", "userItem"}; }
    // Refreshing from the reply hook spares callers from asking for it themselves.
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }

private:
    // A default-constructed client sends 0.
    std::int32_t recoverType = 0;
};

}  // namespace Tarvik
