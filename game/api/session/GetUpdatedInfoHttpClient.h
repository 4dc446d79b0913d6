// Client of GetUpdatedInfo: refreshes the present box since a server time.
#pragma once

#include "framework/ext/DateTime.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class GetUpdatedInfoHttpClient : public TarvikHttpClient {
public:
    GetUpdatedInfoHttpClient() = default;  // for the replay: the minimum date-time
    explicit GetUpdatedInfoHttpClient(const Vornex::DateTime& serverTime)
        : serverTime(serverTime) {}
    std::string ApiName() const override { return "GetUpdatedInfo"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userPresentBox"}; }

private:
    Vornex::DateTime serverTime = Vornex::DateTime::MinValue();
};

}  // namespace Tarvik
