// A store purchase of gems credited by the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/ClientSteps.h"
#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class BuyGemHttpClient : public TarvikHttpClient {
public:
    BuyGemHttpClient() = default;
    BuyGemHttpClient(std::string productId, std::string reciept, std::string purchaceInfo,
                     std::string signature, std::int64_t gemShopId)
        : productId(std::move(productId)),
          reciept(std::move(reciept)),
          purchaceInfo(std::move(purchaceInfo)),
          signature(std::move(signature)),
          gemShopId(gemShopId) {}
    std::string ApiName() const override { return "BuyGem"; }

protected:
    engine::JsonDict RequestData() const override {
        return {{"ProductId", productId},
                {"Reciept", reciept},
                {"PurchaceInfo", purchaceInfo},
                {"Signature", signature},
                {"GemShopId", gemShopId}};
    }
    std::vector<std::string> ReplyKeys() const override {
        return {"userBasicInfo", "userGemShop", "userItem", "userPresentBox"};
    }
    void OnReplyApplied(const HttpResponse&) override { ClientSteps::RefreshStaminaAndLevel(); }
    // In place of the shared code dialogs: the reply's message in one dialog, nothing for a
    // lost connection (the purchase flow offers the retry) or for a payment already received
    // (the caller's own action answers it; a dialog here would be a second one).
    void OnTarvikException(const TarvikException& error) override;

private:
    std::string productId;
    std::string reciept;
    std::string purchaceInfo;
    std::string signature;
    std::int64_t gemShopId = 0;
};

}  // namespace Tarvik
