// Client of SetProfileSymbol: the symbol item shown on the profile.
#pragma once

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class SetProfileSymbolHttpClient : public TarvikHttpClient {
public:
    SetProfileSymbolHttpClient() = default;  // for the replay
    explicit SetProfileSymbolHttpClient(std::int64_t symbol) : symbol(symbol) {}
    std::string ApiName() const override { return "SetProfileSymbol"; }

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo"}; }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    std::int64_t symbol = 0;
};

}  // namespace Tarvik
