// The app's one contact with the store: registers the consumable products, keeps the paid but
// unconfirmed transactions, starts purchases with a server-issued payload and confirms a
// transaction only when the game says it has been credited. Every transaction the store
// reports is left open, so the store delivers it again until it is confirmed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/BillingService.h"
#include "framework/purchase/PurchaseTypes.h"

namespace engine {
class Runtime;
}

namespace Vornex::Purchase {

// Per runtime, alive for the whole run.
class Purchaser : public engine::StoreListener {
public:
    explicit Purchaser(engine::Runtime& runtime) : runtime_(runtime) {}
    static Purchaser& Instance();

    // The products to register; without them, each initialization asks the source.
    void SetSettings(PurchaseSettings settings) { settings_ = std::move(settings); }
    void SetSettingsSource(std::function<PurchaseSettings()> source) {
        settingsSource_ = std::move(source);
    }
    const std::optional<PurchaseSettings>& Settings() const { return settings_; }

    // Initializes the store again; the outcome reaches the listener as a task.
    void InitializePurchasing(std::shared_ptr<InitializePurchaseListener> listener);
    // Starts a purchase; a purchase that cannot start is reported to the listener.
    void BuyProduct(const std::string& productId, const std::string& developerPayload,
                    std::shared_ptr<ProcessPurchaseListener> listener);
    // Closes the product's open transaction at the store; the game calls it only once the
    // server has credited the purchase.
    static void ConfirmPendingPurchase(const engine::Product& product);

    std::vector<engine::Product> GetProductList() const;
    std::vector<engine::Product> GetPendingProductList() const;
    std::optional<engine::Product> GetProductById(const std::string& productId) const;
    bool IsInitialized() const { return Controller() != nullptr; }
    const std::string& SelectedDefinitionId() const { return selectedDefinitionId_; }

    // ---- the store's callbacks ----
    void OnInitialized(engine::StoreController& controller) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& e) override;
    void OnPurchaseFailed(engine::Product& product, engine::PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(engine::Product& product) override;

private:
    enum class PendingResult { Pending, Complete };
    void UpdatePendingProduct(const engine::Product& product, PendingResult result);
    void Refuse(const std::string& productId, PurchaseErrorType type);
    static void Start(engine::Task task);
    engine::BillingService& Store() const;
    // The store's controller while it is initialized; null before and after a failed start.
    engine::StoreController* Controller() const;

    engine::Runtime& runtime_;
    // The pending record, by transaction id, in the order the store reported them.
    std::vector<std::pair<std::string, engine::Product>> pendingProductDict_;
    std::string selectedDefinitionId_;
    std::shared_ptr<ProcessPurchaseListener> processPurchaseListener_;
    std::shared_ptr<InitializePurchaseListener> initializePurchaseListener_;
    std::optional<PurchaseSettings> settings_;
    std::function<PurchaseSettings()> settingsSource_;
};

}  // namespace Vornex::Purchase
