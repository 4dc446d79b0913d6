/*
 * Reports a store purchase to the game server and acts on the answer. ForProduct builds the client
 * from the store's product, and CallRetryAPI sends it in a loop until the call succeeds, the
 * server says the payment was already received, or it refuses with another code. Connection
 * failures ask the player and then send again. OnTarvikException shows the error dialog for the
 * codes that the loop doesn't handle itself.
 */
#include "game/shop/BuyGemHttpClient.h"

#include <algorithm>
#include <optional>

#include "engine/core/Ref.h"
#include "framework/purchase/PurchaseExtensions.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/AlertDialog.h"
#include "game/api/ApiCallWait.h"
#include "game/api/ResultCodeType.h"
#include "game/api/TarvikException.h"
#include "game/bridges/AttributionHelper.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"

namespace Tarvik {

namespace {

// The server's result code of a failed call; none for a transport failure.
std::optional<ResultCodeType> ResultCodeOf(std::exception_ptr error) {
    // Rethrowing is the way to read the type behind an exception_ptr. Other exception types, and a
    // null pointer, give no code, which the retry loop treats like a connection failure.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const TarvikException& e) {
        return e.ResultCode();
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<BuyGemHttpClient> BuyGemHttpClient::ForProduct(const engine::Product& product,
                                                               std::int64_t gemShopId) {
    std::string receipt = product.receipt;
    // Removes every backslash, so {\"a\":1} is sent as {"a":1}. The JSON and signature below are
    // read from the product itself, not from this changed copy.
    receipt.erase(std::remove(receipt.begin(), receipt.end(), '\\'), receipt.end());
    using Vornex::Purchase::PurchaseExtensions;
    return std::make_shared<BuyGemHttpClient>(product.definitionId, std::move(receipt),
                                              PurchaseExtensions::GetJson(product),
                                              PurchaseExtensions::GetSignature(product), gemShopId);
}

// The client and product are taken by value because the coroutine uses them again after it has
// been suspended.
engine::Task BuyGemHttpClient::CallRetryAPI(std::shared_ptr<BuyGemHttpClient> client,
                                            engine::Product product, std::int32_t price,
                                            std::function<void()> alreadyReceived,
                                            std::function<engine::Task()> onSuccess, bool isRetry) {
    for (;;) {
        std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(client->CallAPI(isRetry));
        if (!wait->IsDone()) co_await engine::WaitFor(wait);
        if (!wait->IsFailed()) {
            // Revenue is tracked on this branch alone, so a purchase credited earlier isn't
            // counted again. Tracking comes before onSuccess, which is awaited before the task
            // ends.
            AttributionHelper::TrackGemPurchaseRevenue(static_cast<double>(price));
            OfferwallHelper::SetTrackPurchase(product.definitionId, static_cast<double>(price));
            if (onSuccess) co_await onSuccess();
            co_return;
        }
        auto code = ResultCodeOf(wait->Error());
        if (code == ResultCodeType::PaymentAlreadyReceived) {
            // Credited before: only the store still held it open.
            Vornex::Purchase::Purchaser::ConfirmPendingPurchase(product);
            if (alreadyReceived) alreadyReceived();
            co_return;
        }
        // The reply's own dialog is shown; the transaction stays open for the next entry.
        if (code && *code != ResultCodeType::NetworkConnectionFailed) co_return;
        // Reached with no result code or with NetworkConnectionFailed. Which button was pressed
        // isn't read: once the dialog is answered, the loop calls again.
        engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowHttpErrorRetryDialog(
            TarvikHttpClient::GetErrorMessage(wait->Error())));
        auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
        co_await pressed;
        // The dialog may have gone during the wait, so the reference is tested before it is
        // dismissed.
        if (dialog) dialog->Dismiss();
        // Stays true for all later rounds, so the server call can tell a repeat from a first
        // attempt.
        isRetry = true;
    }
}

void BuyGemHttpClient::OnTarvikException(const TarvikException& error) {
    const ResultCodeType code = error.ResultCode();
    // CallRetryAPI answers these two codes itself, one with the retry dialog and one by confirming
    // the purchase; a dialog here would come on top of that.
    if (code == ResultCodeType::NetworkConnectionFailed ||
        code == ResultCodeType::PaymentAlreadyReceived)
        return;
    // The server's own message wins; the code's standard text is used when it is empty.
    AlertDialogUtility::ShowHttpErrorDialog(
        error.Message().empty() ? ResultCodeTypeExtensions::DialogMessage(code) : error.Message());
}

}  // namespace Tarvik
