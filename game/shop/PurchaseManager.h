// The entry to the gem purchase flow: checks the account's age group and the connection,
// starts the store, redeems a store purchase that was paid but never credited (BuyGem), and
// ends in the gem shop pop-up "CommonGem".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/store/BillingService.h"
#include "engine/task/Task.h"

namespace engine {
class Runtime;
}

namespace Tarvik {

// Per runtime; the store's listener while the flow runs.
class PurchaseManager : public engine::StoreListener {
public:
    static constexpr const char* kErrorTitle = "通信エラー";
    static constexpr const char* kNoNetworkMessage = "ネットワークに接続できません";
    static constexpr const char* kInitializeFailedMessage = "課金の初期化処理に失敗しました";
    static constexpr const char* kResultTitle = "購入結果";
    static constexpr const char* kUnknownPackMessage = "エラーが発生しました\nタイトルへ戻ります";
    static constexpr const char* kOutOfSaleMessage = "Gemの販売期間外です";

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

    bool IsShowGemView() const { return isShowGemView_; }
    // How often the store start was reached.
    int StoreSetUpCount() const { return storeSetUpCount_; }

    // ---- the store's listener ----
    void OnInitialized(engine::StoreController& controller) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    // Every transaction stays open until the server has credited it.
    engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& e) override;
    void OnPurchaseFailed(engine::Product& product, engine::PurchaseFailureReason reason) override;

private:
    void InitializePurchasing();
    // Redeems the first pending product; later ones wait for the next entry.
    static engine::Task ConsumePendingPurchase(std::string definitionId);
    static engine::Task ShowResult(std::int64_t beforePaidGem, std::int64_t beforeFreeGem);
    static void ConfirmPendingPurchase(const std::string& definitionId);

    bool isShowGemView_ = false;
    int storeSetUpCount_ = 0;
    std::function<void()> storeSetUp_;
};

}  // namespace Tarvik
