// The present box rows.
#pragma once

#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

// Fetches the userPresentBox table; it takes no arguments and adds no request fields, so a
// default-built client is complete.
class GetPresentListHttpClient : public TarvikHttpClient {
public:
    GetPresentListHttpClient() = default;
    std::string ApiName() const override { return "GetPresentList"; }

protected:
    std::vector<std::string> ReplyKeys() const override { return {"userPresentBox"}; }
};

}  // namespace Tarvik
