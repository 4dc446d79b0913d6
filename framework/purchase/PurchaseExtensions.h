// Readings of a store product's receipt and the mappings of store failure reasons.
#pragma once

#include <string>

#include "engine/store/BillingService.h"
#include "framework/purchase/PurchaseTypes.h"

namespace Vornex::Purchase {

class PurchaseExtensions {
public:
    PurchaseExtensions() = delete;
    // The receipt's "Payload" text; empty when the receipt holds none.
    static std::string GetPayload(const engine::Product& product);
    // The store's purchase data ("json" inside the payload).
    static std::string GetJson(const engine::Product& product);
    // The store's signature of that data ("signature" inside the payload).
    static std::string GetSignature(const engine::Product& product);
    static PurchaseErrorType ToPurchaseErrorType(engine::PurchaseFailureReason reason);
    static PurchaseErrorType ToPurchaseErrorType(engine::InitializationFailureReason reason);
};

}  // namespace Vornex::Purchase
