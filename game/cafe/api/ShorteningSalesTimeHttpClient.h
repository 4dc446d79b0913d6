// The running outing shortened with a shortening item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"
#include "game/bridges/OfferwallUtility.h"

namespace Tarvik {

// Sends the kind of shortening chosen and names the player's info and items as the reply's keys.
class ShorteningSalesTimeHttpClient : public TarvikHttpClient {
public:
    ShorteningSalesTimeHttpClient() = default;
    explicit ShorteningSalesTimeHttpClient(std::int32_t shorteningSalesType)
        : shorteningSalesType(shorteningSalesType) {}
    std::string ApiName() const override { return "ShorteningSalesTime"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"ShorteningSalesType", shorteningSalesType}};
    }
    std::vector<std::string> ReplyKeys() const override { return {"userBasicInfo", "userItem"}; }
    // The refresh runs whatever the type is, the count event just for a nonzero one: type 2 gives
    // a refresh and an event carrying 2, type 0 the refresh alone.
    void OnReplyApplied(const HttpResponse&) override {
        ClientSteps::RefreshStaminaAndLevel();
        // A replayed call holds no type: nothing to count.
        if (shorteningSalesType != 0)
            OfferwallUtility::SetCafeSalesShortenCountEvent(shorteningSalesType);
    }

private:
    std::int32_t shorteningSalesType = 0;
};

}  // namespace Tarvik
