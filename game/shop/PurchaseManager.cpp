#include "game/shop/PurchaseManager.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/api/TarvikException.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/shell/dialogs/DialogWait.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/shell/presenter/LoadingManager.h"
#include "game/shop/BuyGemHttpClient.h"

namespace Tarvik {

namespace {

engine::BillingService& Store() {
    return engine::Runtime::Get().Service<engine::BillingService>();
}

// The text under key in a JSON object text; empty when it is not there.
std::string TextIn(const std::string& json, const char* key) {
    try {
        engine::JsonValue value = engine::Json::Parse(json);
        if (const auto& dict = value.AsDict(); dict)
            if (const auto* found = dict->Find(key); found && found->IsString())
                return found->AsString();
    } catch (const std::exception&) {
    }
    return {};
}

std::string WithoutBackslashes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
    return text;
}

// The server's result code of a failed call; none for a transport failure.
std::optional<ResultCodeType> ResultCodeOf(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const TarvikException& e) {
        return e.ResultCode();
    } catch (...) {
    }
    return std::nullopt;
}

void Release() {
    LoadingManager::Hide();
    Vornex::LevelManager::SetActiveEventSystem(true);
}

}  // namespace

PurchaseManager& PurchaseManager::Current() {
    return engine::Runtime::Get().Service<PurchaseManager>();
}

void PurchaseManager::SetStoreSetUp(std::function<void()> storeSetUp) {
    Current().storeSetUp_ = std::move(storeSetUp);
}

void PurchaseManager::Initialize(bool isShowGemView) {
    auto& self = Current();
    self.isShowGemView_ = isShowGemView;
    LoadingManager::Show();
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user || !user->EnableAgeGroup()) {
        Release();
        if (auto config = LevelConfigFor(LevelState::CommonAgeGroupPopup))
            Vornex::LevelManager::PushSubLevel(config);
        return;
    }
    if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
        Release();
        AlertDialogUtility::ShowDialogOk(kErrorTitle, kNoNetworkMessage);
        return;
    }
    ++self.storeSetUpCount_;
    if (self.storeSetUp_) {
        self.storeSetUp_();
        return;
    }
    self.InitializePurchasing();
}

void PurchaseManager::InitializePurchasing() {
    // The packs the store sells are the gem shop rows' products.
    engine::ConfigurationBuilder builder;
    for (const auto& row : MasterGemShopRepository::FindAll())
        if (row && row->ProductId() && !row->ProductId()->empty())
            builder.AddProduct(*row->ProductId(), engine::ProductType::Consumable);
    Store().Initialize(*this, builder);
}

std::int64_t PurchaseManager::GemShopIdOf(const std::string& productId) {
    auto dot = productId.rfind('.');
    std::string_view last = dot == std::string::npos ? std::string_view(productId)
                                                     : std::string_view(productId).substr(dot + 1);
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), id);
    if (error != std::errc() || end != last.data() + last.size()) return 0;
    return id;
}

void PurchaseManager::OnInitialized(engine::StoreController& controller) {
    // A paid purchase never confirmed comes back with its transaction and receipt.
    for (const engine::Product& product : controller.All()) {
        if (product.transactionID.empty() || !product.hasReceipt) continue;
        Vornex::LevelManager::Get().StartCoroutine(ConsumePendingPurchase(product.definitionId));
        return;
    }
    PushGemShopLevel();
}

void PurchaseManager::OnInitializeFailed(engine::InitializationFailureReason) {
    Release();
    AlertDialogUtility::ShowDialogOk(kErrorTitle, kInitializeFailedMessage);
}

engine::PurchaseProcessingResult PurchaseManager::ProcessPurchase(
    const engine::PurchaseEventArgs&) {
    return engine::PurchaseProcessingResult::Pending;
}

void PurchaseManager::OnPurchaseFailed(engine::Product& product, engine::PurchaseFailureReason) {
    engine::Log::Warning("store: the purchase of " + product.definitionId + " failed");
}

void PurchaseManager::ConfirmPendingPurchase(const std::string& definitionId) {
    if (auto* controller = Store().Controller())
        if (engine::Product* product = controller->WithID(definitionId))
            controller->ConfirmPendingPurchase(product);
}

void PurchaseManager::PushGemShopLevel() {
    Release();
    auto config = LevelConfigFor(LevelState::CommonGem);
    if (!config) return;
    if (Vornex::LevelManager::CurrentStateName() == ToString(LevelState::CommonAgeGroupPopup))
        Vornex::LevelManager::ReplaceSubLevel(config);
    else
        Vornex::LevelManager::PushSubLevel(config);
}

engine::Task PurchaseManager::ConsumePendingPurchase(std::string definitionId) {
    auto* controller = Store().Controller();
    engine::Product* product = controller ? controller->WithID(definitionId) : nullptr;
    if (!product) {
        PushGemShopLevel();
        co_return;
    }
    const std::int64_t beforeFreeGem = UserItemRepository::FreeGemQuantity();
    const std::int64_t beforePaidGem = UserItemRepository::PaidGemQuantity();
    auto row = MasterGemShopRepository::FindById(GemShopIdOf(definitionId));
    if (!row || !row->IsWithinSalePeriod()) {
        // The transaction stays open for a later entry.
        Release();
        AlertDialogUtility::ShowDialogGoTitle(row ? kOutOfSaleMessage : kUnknownPackMessage);
        co_return;
    }
    const std::string payload = TextIn(product->receipt, "Payload");
    auto client = std::make_shared<BuyGemHttpClient>(
        definitionId, WithoutBackslashes(product->receipt), TextIn(payload, "json"),
        TextIn(payload, "signature"), row->Id());
    bool isRetry = false;
    for (;;) {
        std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(client->CallAPI(isRetry));
        if (!wait->IsDone()) co_await engine::WaitFor(wait);
        if (!wait->IsFailed()) {
            Release();
            ConfirmPendingPurchase(definitionId);
            co_await ShowResult(beforePaidGem, beforeFreeGem);
            PushGemShopLevel();
            co_return;
        }
        auto code = ResultCodeOf(wait->Error());
        if (code == ResultCodeType::PaymentAlreadyReceived) {
            // Credited before: only the store still held it.
            ConfirmPendingPurchase(definitionId);
            PushGemShopLevel();
            co_return;
        }
        if (code && *code != ResultCodeType::NetworkConnectionFailed) {
            // The client's dialog is shown; the transaction stays open.
            Release();
            co_return;
        }
        Release();
        engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowHttpErrorRetryDialog(
            TarvikHttpClient::GetErrorMessage(wait->Error())));
        auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
        co_await pressed;
        if (dialog) dialog->Dismiss();
        isRetry = true;
    }
}

engine::Task PurchaseManager::ShowResult(std::int64_t beforePaidGem, std::int64_t beforeFreeGem) {
    co_await DialogWait::ShowOk(
        kResultTitle, UserItemRepository::PurchasedConfirmMessage(
                          beforePaidGem, beforeFreeGem, UserItemRepository::PaidGemQuantity(),
                          UserItemRepository::FreeGemQuantity()));
}

}  // namespace Tarvik
