/*
 * Registers the consumable catalogue with the store, then turns the store's callbacks into
 * listener tasks that run as coroutines on LevelManager. One purchase is tracked at a time:
 * BuyProduct keeps its listener and the chosen definition id, and ProcessPurchase,
 * OnPurchaseFailed or OnPurchaseDeferred takes both away again. Transactions are recorded apart
 * from that, so one the store delivers unasked still shows up in GetPendingProductList. A record
 * leaves the list when ConfirmPendingPurchase closes it, or when OnInitialized rebuilds the list.
 */
#include "framework/purchase/Purchaser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/purchase/PurchaseExtensions.h"
#include "framework/screens/LevelManager.h"

namespace Vornex::Purchase {

Purchaser& Purchaser::Instance() {
    return engine::Runtime::Get().Service<Purchaser>();
}

engine::BillingService& Purchaser::Store() const {
    return runtime_.Service<engine::BillingService>();
}

engine::StoreController* Purchaser::Controller() const {
    return Store().Controller();
}

// A listener may return an invalid task when it has nothing to run; that one is dropped here.
void Purchaser::Start(engine::Task task) {
    if (task.Valid()) LevelManager::Get().StartCoroutine(std::move(task));
}

void Purchaser::InitializePurchasing(std::shared_ptr<InitializePurchaseListener> listener) {
    // Settings given directly win over the source. With neither, the defaults apply.
    const PurchaseSettings settings = settings_         ? *settings_
                                      : settingsSource_ ? settingsSource_()
                                                        : PurchaseSettings{};
    initializePurchaseListener_ = std::move(listener);
    // With no selection, ProcessPurchase records what the store delivers but calls no purchase
    // listener until BuyProduct selects a product again.
    selectedDefinitionId_.clear();
    engine::ConfigurationBuilder builder;
    for (const ProductInfo& info : settings.consumableProductInfos) {
        std::map<std::string, std::string> storeIds;
        // An empty id leaves that store out of the map, while the editor id is also the product's
        // own id in AddProduct.
        if (!info.editorProductId.empty()) storeIds["dummy"] = info.editorProductId;
        if (!info.applStoreProductId.empty()) storeIds["AppleAppStore"] = info.applStoreProductId;
        if (!info.googlePlayStoreProductId.empty())
            storeIds["GooglePlay"] = info.googlePlayStoreProductId;
        builder.AddProduct(info.editorProductId, engine::ProductType::Consumable, storeIds);
    }
    Store().Initialize(*this, builder);
}

void Purchaser::OnInitialized(engine::StoreController& controller) {
    // The list is rebuilt before the listener's task starts, so the task can already read the open
    // transactions.
    pendingProductDict_.clear();
    for (const engine::Product& product : controller.All())
        UpdatePendingProduct(product, PendingResult::Pending);
    // The listener is kept, not moved out, so a repeated callback reaches it until
    // InitializePurchasing replaces it.
    if (initializePurchaseListener_) Start(initializePurchaseListener_->DidPurchaseInitialize());
}

void Purchaser::OnInitializeFailed(engine::InitializationFailureReason reason) {
    if (initializePurchaseListener_)
        Start(initializePurchaseListener_->OnInitializedFailed(
            PurchaseExtensions::ToPurchaseErrorType(reason)));
}

void Purchaser::UpdatePendingProduct(const engine::Product& product, PendingResult result) {
    // A product with no transaction id or no receipt has nothing to redeem and is ignored.
    if (product.transactionID.empty() || !product.hasReceipt) return;
    // Erasing first keeps one entry per transaction. With A and B recorded, a new report of A
    // gives B, A with the fresh product; Complete erases without adding.
    std::erase_if(pendingProductDict_,
                  [&](const auto& entry) { return entry.first == product.transactionID; });
    if (result == PendingResult::Pending)
        pendingProductDict_.emplace_back(product.transactionID, product);
}

void Purchaser::BuyProduct(const std::string& productId, const std::string& developerPayload,
                           std::shared_ptr<ProcessPurchaseListener> listener) {
    // Stored before the checks because Refuse takes the listener from this field. A null listener
    // ends the call without a purchase.
    processPurchaseListener_ = std::move(listener);
    if (!processPurchaseListener_) return;
    if (!IsInitialized()) return Refuse(productId, PurchaseErrorType::NotInitialized);
    if (productId.empty()) return Refuse(productId, PurchaseErrorType::EmptyProductId);
    if (developerPayload.empty())
        return Refuse(productId, PurchaseErrorType::EmptyDeveloperPayload);
    engine::Product* product = Controller()->WithID(productId);
    if (!product || !product->availableToPurchase)
        return Refuse(productId, PurchaseErrorType::NotPurchasingAndNotAvailableForPurchase);
    // Set before InitiatePurchase, so a callback arriving during that call already finds it. It is
    // the product's definition id because ProcessPurchase compares against that.
    selectedDefinitionId_ = product->definitionId;
    Controller()->InitiatePurchase(product, developerPayload);
}

// A purchase that never started still reaches its listener, so the caller can give input back.
void Purchaser::Refuse(const std::string& productId, PurchaseErrorType type) {
    // Emptied before the task starts, so a task that calls BuyProduct at once does not lose its
    // new listener. The listener must not be null here, which BuyProduct has checked.
    auto listener = std::move(processPurchaseListener_);
    processPurchaseListener_.reset();
    // The listener gets a stand-alone product with just the requested id filled in, since the
    // store may have none to give.
    engine::Product product;
    product.definitionId = productId;
    engine::Log::Warning("store: a purchase was refused before it started");
    Start(listener->OnPurchaseFailed(product, type));
}

engine::PurchaseProcessingResult Purchaser::ProcessPurchase(const engine::PurchaseEventArgs& e) {
    if (!e.purchasedProduct) return engine::PurchaseProcessingResult::Pending;
    const engine::Product product = *e.purchasedProduct;
    // Recorded even while others are open: each open transaction is redeemed in turn.
    UpdatePendingProduct(product, PendingResult::Pending);
    // Only the product BuyProduct selected reaches the listener. If X is selected and an old
    // transaction of Y arrives, Y is recorded and the listener keeps waiting for X.
    if (processPurchaseListener_ && !selectedDefinitionId_.empty() &&
        product.definitionId == selectedDefinitionId_) {
        selectedDefinitionId_.clear();
        auto listener = std::move(processPurchaseListener_);
        processPurchaseListener_.reset();
        // If creating or starting the success task throws, the same listener is told of a failure
        // instead; the transaction stays recorded and open.
        try {
            Start(listener->DidProcessPurchase(PurchaseEvent{product}));
        } catch (...) {
            Start(listener->OnPurchaseFailed(product, PurchaseErrorType::Unknown));
        }
    }
    return engine::PurchaseProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(engine::Product& product, engine::PurchaseFailureReason reason) {
    auto listener = std::move(processPurchaseListener_);
    processPurchaseListener_.reset();
    selectedDefinitionId_.clear();
    if (listener)
        Start(listener->OnPurchaseFailed(product, PurchaseExtensions::ToPurchaseErrorType(reason)));
}

void Purchaser::OnPurchaseDeferred(engine::Product& product) {
    // The purchase stops being tracked here, so if its transaction arrives later, ProcessPurchase
    // records it without calling this listener.
    auto listener = std::move(processPurchaseListener_);
    processPurchaseListener_.reset();
    selectedDefinitionId_.clear();
    if (listener) Start(listener->OnPurchaseDeferred(product));
}

void Purchaser::ConfirmPendingPurchase(const engine::Product& product) {
    auto& self = Instance();
    if (!self.IsInitialized()) return;
    engine::Product* live = self.Controller()->WithID(product.definitionId);
    // The controller's product may carry another transaction by now. If the caller confirms T1
    // while the live product holds T2, a copy of the caller's product is passed, so T1 is
    // confirmed and not T2.
    if (live && live->transactionID == product.transactionID) {
        self.Controller()->ConfirmPendingPurchase(live);
    } else {
        engine::Product copy = product;
        self.Controller()->ConfirmPendingPurchase(&copy);
    }
    // Dropped only after the confirm call; when the store is not initialized, the early return
    // leaves the record in place.
    self.UpdatePendingProduct(product, PendingResult::Complete);
}

std::vector<engine::Product> Purchaser::GetProductList() const {
    if (!IsInitialized()) return {};
    return Controller()->All();
}

std::vector<engine::Product> Purchaser::GetPendingProductList() const {
    std::vector<engine::Product> list;
    // Entries may still be recorded here, but they are not shown while there is no controller to
    // confirm them with.
    if (!IsInitialized()) return list;
    for (const auto& [id, product] : pendingProductDict_) list.push_back(product);
    return list;
}

std::optional<engine::Product> Purchaser::GetProductById(const std::string& productId) const {
    if (!IsInitialized()) return std::nullopt;
    if (engine::Product* p = Controller()->WithID(productId)) return *p;
    return std::nullopt;
}

}  // namespace Vornex::Purchase
