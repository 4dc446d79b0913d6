// Client of SendAgeType: the age bracket that limits purchases.
#pragma once

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class SendAgeTypeHttpClient : public TarvikHttpClient {
public:
    SendAgeTypeHttpClient() = default;  // for the replay
    explicit SendAgeTypeHttpClient(int ageType) : ageType(ageType) {}
    std::string ApiName() const override { return "SendAgeType"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    int ageType = 0;
};

}  // namespace Tarvik
