// The in-app purchase service stand-in: a catalogue with prices and purchases whose
// outcomes the test or a setting decides, with receipts, signatures and open transactions
// kept in "<persistent data>/Store/transactions.json" (saved atomically) across restarts.
//
// Callbacks reach the listener on the main thread at the next frame, as from a real store.
// Every transaction the listener answers Pending stays open until ConfirmPendingPurchase,
// and is delivered again after the next initialization.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/store/Product.h"

namespace engine {

enum class PurchaseOutcome { Success, UserCancel, Failure, Pending, Deferred };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseProcessingResult { Complete, Pending };

class StoreController;

struct PurchaseEventArgs {
    Product* purchasedProduct;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) = 0;
    virtual void OnPurchaseFailed(Product& product, PurchaseFailureReason reason) = 0;
    // A purchase whose payment is awaited (pending or deferred); it is delivered once paid.
    virtual void OnPurchaseDeferred(Product&) {}
};

// What the store sells, by the store's own product id.
struct CatalogItem {
    std::string storeProductId;
    std::string title;
    std::string description;
    double price = 0;
    std::string currency = "JPY";
    bool available = true;
};

class BillingService;

class StoreController {
public:
    const std::vector<Product>& All() const { return products_; }
    Product* WithID(const std::string& definitionId);
    void InitiatePurchase(Product* product, const std::string& developerPayload);
    void ConfirmPendingPurchase(Product* product);

private:
    friend class BillingService;
    explicit StoreController(BillingService& service) : service_(service) {}
    BillingService& service_;
    std::vector<Product> products_;
};

class BillingService {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Store};

    explicit BillingService(Runtime& runtime);
    void OnFrameStep(FrameStep) { Step(); }

    // ---- settings ----
    void SetCatalog(std::vector<CatalogItem> items) { catalog_ = std::move(items); }
    // Asked for the catalogue at each initialization (a store console's listing that may
    // change while the app runs); replaces what SetCatalog set.
    void SetCatalogSource(std::function<std::vector<CatalogItem>()> source) {
        catalogSource_ = std::move(source);
    }
    // The store name whose per-store ids apply ("GooglePlay" unless set).
    void SetStoreName(std::string name) { storeName_ = std::move(name); }
    const std::string& StoreName() const { return storeName_; }
    void SetPackageName(std::string name) { packageName_ = std::move(name); }
    // The outcome of every later purchase, until changed or overridden by QueueOutcome.
    void SetDefaultOutcome(PurchaseOutcome outcome,
                           PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
    void QueueOutcome(PurchaseOutcome outcome,
                      PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
    void SetInitializationFailure(std::optional<InitializationFailureReason> reason) {
        initFailure_ = reason;
    }
    // Key of the receipt signatures (HMAC-SHA256, Base64).
    void SetSigningKey(std::string key) { signingKey_ = std::move(key); }
    void OnDeferred(std::function<void(Product&)> listener) { deferred_ = std::move(listener); }

    // ---- the store ----
    void Initialize(StoreListener& listener, const ConfigurationBuilder& builder);
    StoreController* Controller() { return initialized_ ? controller_.get() : nullptr; }

    // ---- what a test reads and decides ----
    struct Transaction {
        std::string id;
        std::string productId;  // definition id
        std::string receipt;
        bool awaitingPayment = false;  // a pending or deferred payment not yet settled
    };
    const std::vector<Transaction>& OpenTransactions() const { return transactions_; }
    // Settles a pending or deferred payment: paid delivers the purchase, else it fails.
    void SettlePayment(const std::string& transactionId, bool paid);
    bool VerifySignature(const std::string& json, const std::string& signature) const;
    std::string TransactionsPath() const;

private:
    friend class StoreController;
    struct Outcome {
        PurchaseOutcome outcome;
        PurchaseFailureReason reason;
    };
    void Purchase(Product& product, const std::string& payload);
    void Confirm(Product& product);
    void Deliver(const std::string& transactionId);
    std::string MakeReceipt(const Product& product, const std::string& transactionId,
                            const std::string& payload);
    void Load();
    // Writes the transactions to the file and only then makes them the open ones; false (the
    // failure logged, nothing changed) when the write fails.
    bool Commit(std::vector<Transaction> transactions, std::uint64_t nextTransaction);
    void Later(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
    void Step();

    Runtime& runtime_;
    std::vector<CatalogItem> catalog_;
    std::function<std::vector<CatalogItem>()> catalogSource_;
    std::string storeName_ = "GooglePlay";
    std::string packageName_ = "app.stand.in";
    Outcome default_{PurchaseOutcome::Success, PurchaseFailureReason::PaymentDeclined};
    std::deque<Outcome> queued_;
    std::optional<InitializationFailureReason> initFailure_;
    std::string signingKey_ = "stand-in-store-key";
    std::function<void(Product&)> deferred_;

    StoreListener* listener_ = nullptr;
    std::unique_ptr<StoreController> controller_;
    bool initialized_ = false;
    std::vector<Transaction> transactions_;
    std::uint64_t nextTransaction_ = 1;
    std::string deviceToken_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
