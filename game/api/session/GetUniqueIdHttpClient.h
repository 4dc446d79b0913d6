// Client of GetUniqueId: a new account; the caller stores result.uuid in the device record.
#pragma once

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetUniqueIdHttpClient : public TarvikHttpClient {
public:
    GetUniqueIdHttpClient() = default;
    std::string ApiName() const override { return "GetUniqueId"; }
};

}  // namespace Tarvik
