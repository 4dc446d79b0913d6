/*
 * Unwraps store receipts and translates store failure reasons. A receipt is JSON whose "Payload"
 * is a string that holds JSON again, so GetJson and GetSignature parse twice, both through TextIn.
 */
#include "framework/purchase/PurchaseExtensions.h"

#include "framework/ext/ExJson.h"

namespace Vornex::Purchase {

namespace {

// Unparsable JSON, a missing key and a value that is not a string all give an empty string, so
// callers cannot tell these cases apart. A nested object under the key counts as missing.
std::string TextIn(const std::string& json, const char* key) {
    auto dict = ExJson::DeserializeToDictionary(json);
    if (!dict) return {};
    const auto* found = dict->Find(key);
    return found && found->IsString() ? found->AsString() : std::string();
}

}  // namespace

std::string PurchaseExtensions::GetPayload(const engine::Product& product) {
    return product.hasReceipt ? TextIn(product.receipt, "Payload") : std::string();
}

std::string PurchaseExtensions::GetJson(const engine::Product& product) {
    // With the payload {"json":"A","signature":"B"} this returns A and GetSignature returns B.
    return TextIn(GetPayload(product), "json");
}

std::string PurchaseExtensions::GetSignature(const engine::Product& product) {
    return TextIn(GetPayload(product), "signature");
}

PurchaseErrorType PurchaseExtensions::ToPurchaseErrorType(engine::PurchaseFailureReason reason) {
    using R = engine::PurchaseFailureReason;
    switch (reason) {
        case R::PurchasingUnavailable:
            return PurchaseErrorType::PurchasingUnavailable;
        case R::ExistingPurchasePending:
            return PurchaseErrorType::ExistingPurchasePending;
        case R::ProductUnavailable:
            return PurchaseErrorType::ProductUnavailable;
        case R::SignatureInvalid:
            return PurchaseErrorType::SignatureInvalid;
        case R::UserCancelled:
            return PurchaseErrorType::UserCancelled;
        case R::PaymentDeclined:
            return PurchaseErrorType::PaymentDeclined;
        case R::DuplicateTransaction:
            return PurchaseErrorType::DuplicateTransaction;
        case R::Unknown:
            return PurchaseErrorType::Unknown;
    }
    // Reached only by a value outside the cases above. None therefore means an unmapped reason
    // here, not success, and differs from Unknown, which the store reports itself.
    return PurchaseErrorType::None;
}

// PurchasingUnavailable is also a result of the purchase overload, so the value alone does not
// tell which phase failed.
PurchaseErrorType PurchaseExtensions::ToPurchaseErrorType(
    engine::InitializationFailureReason reason) {
    using R = engine::InitializationFailureReason;
    switch (reason) {
        case R::PurchasingUnavailable:
            return PurchaseErrorType::PurchasingUnavailable;
        case R::NoProductsAvailable:
            return PurchaseErrorType::NoProductsAvailable;
        case R::AppNotKnown:
            return PurchaseErrorType::AppNotKnown;
    }
    return PurchaseErrorType::None;
}

}  // namespace Vornex::Purchase
