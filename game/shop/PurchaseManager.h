// The entry to the gem purchase flow: checks the account's age group and the connection,
// starts the store, redeems a store purchase that was paid but never credited (BuyGem), and
// ends in the gem shop pop-up "CommonGem".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/store/Product.h"
#include "engine/task/Task.h"
#include "framework/purchase/PurchaseTypes.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// Per runtime.
class PurchaseManager {
public:
    static constexpr const char* kErrorTitle = "通信エラー";
    static constexpr const char* kNoNetworkMessage = "ネットワークに接続できません";
    static constexpr const char* kInitializeFailedMessage = "課金の初期化処理に失敗しました";
    static constexpr const char* kResultTitle = "購入結果";

    explicit PurchaseManager(engine::Runtime&) {}
    static PurchaseManager& Current();

    // Stores the flag, shows the loading indicator and switches screen input off. Without an
    // age group on the account it gives both back and opens "CommonAgeGroupPopup"; without a
    // connection it gives both back and shows the connection dialog; otherwise it starts the
    // store, whose end gives them back. Returns at once; the flow runs on.
    static void Initialize(bool isShowGemView);
    // Replaces the store start (for callers that only check the entry's checks).
    static void SetStoreSetUp(std::function<void()> storeSetUp);
    // Input on, then "CommonGem" over the screen (in the age-group pop-up's place).
    static void PushGemShopLevel();
    // The gem shop row of a store product: the last '.'-part of its id, 0 when no number.
    static std::int64_t GemShopIdOf(const std::string& productId);
    // The products the store is set up with: those of the gem shop rows.
    static Vornex::Purchase::PurchaseSettings GemShopProducts();

    bool IsShowGemView() const { return isShowGemView_; }
    // How often the store start was reached.
    int StoreSetUpCount() const { return storeSetUpCount_; }

    // After the server's credit: input back, the store transaction confirmed, and the result
    // dialog with the gems before and now; ends when it is dismissed.
    static engine::Task ShowCredited(engine::Product product, std::int64_t beforePaidGem,
                                     std::int64_t beforeFreeGem);

    // ---- the store's outcome ----
    static engine::Task DidPurchaseInitialize();
    static engine::Task OnInitializedFailed(Vornex::Purchase::PurchaseErrorType type);

private:
    static void InitializePurchasing();
    // Redeems the first pending product; later ones wait for the next entry.
    static engine::Task ConsumePendingPurchase(engine::Product product);
    static engine::Task OnSuccess(engine::Product product, std::int64_t beforePaidGem,
                                  std::int64_t beforeFreeGem);

    bool isShowGemView_ = false;
    int storeSetUpCount_ = 0;
    std::function<void()> storeSetUp_;
};

}  // namespace Tarvik
