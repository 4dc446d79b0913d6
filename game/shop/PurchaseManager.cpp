/*
 * Runs the entry to the gem shop. Initialize checks the age group and the connection, then starts
 * the store, which reports back through EntryListener. If the store holds a pending purchase, that
 * one is sent to the server first; otherwise the shop level opens at once. Input and the loading
 * indicator are held from Initialize on, so each way out has to give them back. GemPurchase shares
 * ShowCredited for its own result.
 */
#include "game/shop/PurchaseManager.h"

#include <charconv>
#include <memory>

#include "engine/net/NetworkReachability.h"
#include "engine/runtime/Runtime.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shop/BuyGemHttpClient.h"

namespace Tarvik {

namespace {

using Vornex::Purchase::PurchaseErrorType;
using Vornex::Purchase::Purchaser;

// Gives back the indicator and the input that Initialize took.
void Release() {
    LoadingManager::Hide();
    Vornex::LevelManager::SetActiveEventSystem(true);
}

// Holds no state: it passes the store's start result on to the static steps, so the store can own
// a listener apart from the PurchaseManager service.
class EntryListener : public Vornex::Purchase::InitializePurchaseListener {
public:
    engine::Task DidPurchaseInitialize() override {
        return PurchaseManager::DidPurchaseInitialize();
    }
    engine::Task OnInitializedFailed(PurchaseErrorType type) override {
        return PurchaseManager::OnInitializedFailed(type);
    }
};

}  // namespace

PurchaseManager& PurchaseManager::Current() {
    return engine::Runtime::Get().Service<PurchaseManager>();
}

void PurchaseManager::SetStoreSetUp(std::function<void()> storeSetUp) {
    Current().storeSetUp_ = std::move(storeSetUp);
}

void PurchaseManager::Initialize(bool isShowGemView) {
    auto& self = Current();
    // Stored before the checks, so IsShowGemView reflects the latest call even when a check stops
    // the entry.
    self.isShowGemView_ = isShowGemView;
    LoadingManager::Show();
    Vornex::LevelManager::SetActiveEventSystem(false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // No current user is treated like a missing age group. The connection is not checked until
    // this has passed.
    if (!user || !user->EnableAgeGroup()) {
        Release();
        if (auto config = LevelConfigFor(LevelState::CommonAgeGroupPopup))
            Vornex::LevelManager::PushSubLevel(config);
        return;
    }
    if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
        Release();
        AlertDialogUtility::ShowDialogOkWithoutReturn(kErrorTitle, kNoNetworkMessage);
        return;
    }
    // Counted before the branch, so a start replaced through SetStoreSetUp counts as well as a
    // real one.
    ++self.storeSetUpCount_;
    if (self.storeSetUp_) {
        self.storeSetUp_();
        return;
    }
    InitializePurchasing();
}

// Rows without a product id are left out, as the store has nothing to look up for them.
Vornex::Purchase::PurchaseSettings PurchaseManager::GemShopProducts() {
    Vornex::Purchase::PurchaseSettings settings;
    for (const auto& row : MasterGemShopRepository::FindAll())
        if (row && row->ProductId() && !row->ProductId()->empty())
            settings.consumableProductInfos.push_back({*row->ProductId(), "", ""});
    return settings;
}

void PurchaseManager::InitializePurchasing() {
    // Unless the app set its products, the store sells the gem shop rows' products.
    Purchaser::Instance().SetSettingsSource(&PurchaseManager::GemShopProducts);
    Purchaser::Instance().InitializePurchasing(std::make_shared<EntryListener>());
}

// Reads the text after the last dot: "a.b.12" gives 12, and "12" without a dot gives 12 too.
// "a.b.12x" or a trailing dot gives 0, because the number must fill the whole part.
std::int64_t PurchaseManager::GemShopIdOf(const std::string& productId) {
    auto dot = productId.rfind('.');
    std::string_view last = dot == std::string::npos ? std::string_view(productId)
                                                     : std::string_view(productId).substr(dot + 1);
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), id);
    if (error != std::errc() || end != last.data() + last.size()) return 0;
    return id;
}

engine::Task PurchaseManager::DidPurchaseInitialize() {
    auto pending = Purchaser::Instance().GetPendingProductList();
    // With nothing to redeem the shop opens now; otherwise it opens after the redeemed purchase,
    // from OnSuccess or the already-received step.
    if (pending.empty()) {
        PushGemShopLevel();
        co_return;
    }
    co_await ConsumePendingPurchase(pending.front());
}

engine::Task PurchaseManager::OnInitializedFailed(PurchaseErrorType type) {
    Release();
    // Type None ends quietly; the holds have been released either way.
    if (type != PurchaseErrorType::None)
        AlertDialogUtility::ShowDialogOkWithoutReturn(kErrorTitle, kInitializeFailedMessage);
    return {};
}

void PurchaseManager::PushGemShopLevel() {
    Release();
    auto config = LevelConfigFor(LevelState::CommonGem);
    // Input is already back at this point, so a missing level config leaves the player on the
    // current screen and able to use it.
    if (!config) return;
    // Replacing the age-group pop-up keeps it from reappearing beneath the shop when the shop
    // closes.
    if (Vornex::LevelManager::CurrentStateName() == ToString(LevelState::CommonAgeGroupPopup))
        Vornex::LevelManager::ReplaceSubLevel(config);
    else
        Vornex::LevelManager::PushSubLevel(config);
}

engine::Task PurchaseManager::ConsumePendingPurchase(engine::Product product) {
    // Taken before the credit changes the holdings, for the before-and-after result message.
    const std::int64_t beforeFreeGem = UserItemRepository::FreeGemQuantity();
    const std::int64_t beforePaidGem = UserItemRepository::PaidGemQuantity();
    // A paid purchase is credited even when its pack is gone or out of its period: the
    // server decides from the receipt, and the player never loses what was paid.
    const std::int64_t gemShopId = GemShopIdOf(product.definitionId);
    // The row supplies just the price here. When it is gone the price is 0 and the request is
    // still made.
    auto row = MasterGemShopRepository::FindById(gemShopId);
    const std::int32_t price = row ? row->Price() : 0;
    auto onSuccess = [product, beforePaidGem, beforeFreeGem]() {
        return OnSuccess(product, beforePaidGem, beforeFreeGem);
    };
    // PushGemShopLevel serves as the already-received step, so a receipt credited earlier leads
    // straight to the shop without a result dialog.
    co_await BuyGemHttpClient::CallRetryAPI(BuyGemHttpClient::ForProduct(product, gemShopId),
                                            product, price, &PurchaseManager::PushGemShopLevel,
                                            onSuccess, false);
    // A refusal leaves the transaction open; its dialog gives input back.
    LoadingManager::Hide();
}

// The shop opens only once the result dialog has been dismissed.
engine::Task PurchaseManager::OnSuccess(engine::Product product, std::int64_t beforePaidGem,
                                        std::int64_t beforeFreeGem) {
    co_await ShowCredited(product, beforePaidGem, beforeFreeGem);
    PushGemShopLevel();
}

// Call this only after the server has credited the purchase, because it closes the store
// transaction. An unconfirmed purchase can be offered again as pending, but a confirmed one cannot
// be redeemed later.
engine::Task PurchaseManager::ShowCredited(engine::Product product, std::int64_t beforePaidGem,
                                           std::int64_t beforeFreeGem) {
    Release();
    // Closed at the store only now that the server has credited it.
    Purchaser::ConfirmPendingPurchase(product);
    // The transaction is confirmed before this wait, so leaving the app with the dialog open does
    // not keep it pending. The current quantities are read as the text is built.
    co_await DialogWait::ShowOk(
        kResultTitle, UserItemRepository::PurchasedConfirmMessage(
                          beforePaidGem, beforeFreeGem, UserItemRepository::PaidGemQuantity(),
                          UserItemRepository::FreeGemQuantity()));
}

}  // namespace Tarvik
