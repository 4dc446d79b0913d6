// One player ability released.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Sends one ability's id and names the ability and item rows as the reply's keys. Unlike the
// client that raises an ability, it asks for no userBasicInfo and has no reply hook, so no stamina
// or level refresh starts here.
class ReleasePlayerAbilityHttpClient : public TarvikHttpClient {
public:
    ReleasePlayerAbilityHttpClient() = default;
    explicit ReleasePlayerAbilityHttpClient(std::int32_t playerAbilityId)
        : playerAbilityId(playerAbilityId) {}
    std::string ApiName() const override { return "ReleasePlayerAbility"; }

protected:
    engine::JsonDict RequestData() const override { return {{"PlayerAbilityId", playerAbilityId}}; }
    std::vector<std::string> ReplyKeys() const override {
        return {"userPlayerAbility", "userItem"};
    }

private:
    std::int32_t playerAbilityId = 0;
};

}  // namespace Tarvik
