// The store wrapper's vocabulary: products to register, failure types and the two listeners.
#pragma once

#include <string>
#include <vector>

#include "engine/store/BillingService.h"
#include "engine/task/Task.h"

namespace Vornex::Purchase {

// One store product: its generic id and its ids in each store.
struct ProductInfo {
    std::string editorProductId;
    std::string applStoreProductId;
    std::string googlePlayStoreProductId;
};

// What the app sells. Only the consumables are registered.
struct PurchaseSettings {
    std::vector<ProductInfo> consumableProductInfos;
    std::vector<ProductInfo> nonConsumableProductInfos;
    std::vector<ProductInfo> subscriptionProductInfos;
};

enum class PurchaseErrorType {
    None = 0,
    PurchasingUnavailable = 1,
    NoProductsAvailable = 2,
    AppNotKnown = 3,
    NotInitialized = 4,
    EmptyProductId = 5,
    EmptyDeveloperPayload = 6,
    NotPurchasingAndNotAvailableForPurchase = 7,
    ExistingPurchasePending = 8,
    ProductUnavailable = 9,
    SignatureInvalid = 10,
    UserCancelled = 11,
    PaymentDeclined = 12,
    DuplicateTransaction = 13,
    Unknown = 14,
};

// A purchased product as the store reported it: a copy, so it outlives the store's catalogue.
struct PurchaseEvent {
    engine::Product purchasedProduct;
};

class InitializePurchaseListener {
public:
    virtual ~InitializePurchaseListener() = default;
    virtual engine::Task DidPurchaseInitialize() = 0;
    virtual engine::Task OnInitializedFailed(PurchaseErrorType type) = 0;
};

class ProcessPurchaseListener {
public:
    virtual ~ProcessPurchaseListener() = default;
    // The store took the payment; the transaction stays open until confirmed.
    virtual engine::Task DidProcessPurchase(PurchaseEvent purchase) = 0;
    // Also for a purchase the wrapper refused to start.
    virtual engine::Task OnPurchaseFailed(engine::Product product, PurchaseErrorType type) = 0;
    // The payment is awaited (a pending or deferred one): it arrives, if ever, as an open
    // transaction at a later start.
    virtual engine::Task OnPurchaseDeferred(engine::Product product) = 0;
};

}  // namespace Vornex::Purchase
