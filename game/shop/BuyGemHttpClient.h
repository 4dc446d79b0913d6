// A store purchase of gems credited by the server.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/Product.h"
#include "engine/task/Task.h"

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
    // The call for a purchased store product: its receipt without backslashes, the store's
    // purchase data and signature from the receipt.
    static std::shared_ptr<BuyGemHttpClient> ForProduct(const engine::Product& product,
                                                        std::int64_t gemShopId);
    std::string ApiName() const override { return "BuyGem"; }

    // Credits the purchase: success runs onSuccess; a payment the server already received
    // confirms the store transaction and runs alreadyReceived; a lost connection offers the
    // retry and calls again; any other refusal ends with the transaction still open.
    static engine::Task CallRetryAPI(std::shared_ptr<BuyGemHttpClient> client,
                                     engine::Product product, std::int32_t price,
                                     std::function<void()> alreadyReceived,
                                     std::function<engine::Task()> onSuccess, bool isRetry);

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
