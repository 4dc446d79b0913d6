// The arena rivals; no table takes the reply.
#pragma once

#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetArenaRivalListHttpClient : public TarvikHttpClient {
public:
    GetArenaRivalListHttpClient() = default;
    std::string ApiName() const override { return "GetArenaRivalList"; }

protected:
};

}  // namespace Tarvik
