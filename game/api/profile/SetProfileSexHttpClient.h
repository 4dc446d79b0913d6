// Client of SetProfileSex: the player's gender (1 male, 2 female).
#pragma once

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class SetProfileSexHttpClient : public TarvikHttpClient {
public:
    SetProfileSexHttpClient() = default;  // for the replay
    explicit SetProfileSexHttpClient(int sex) : sex(sex) {}
    std::string ApiName() const override { return "SetProfileSex"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse& reply) override;
    // Input stops instead of the loading indicator.
    void OnConnectStart() override;
    void OnConnectFinish() override;

private:
    int sex = 0;
};

}  // namespace Tarvik
