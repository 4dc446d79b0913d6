// Client of ChangeDress: the dress worn in the café.
#pragma once

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class ChangeDressHttpClient : public TarvikHttpClient {
public:
    ChangeDressHttpClient() = default;  // for the replay
    explicit ChangeDressHttpClient(std::int64_t itemId) : itemId(itemId) {}
    std::string ApiName() const override { return "ChangeDress"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    std::int64_t itemId = 0;
};

}  // namespace Tarvik
