/*
 * Carries one gem pack from the tap to the credited gems. Run makes the local checks and, for
 * players not known to be twenty or over, asks the server; ExecutePurchase then fetches the
 * payload and passes this object to the store as its listener. The store answers through the three
 * listener methods, and a processed purchase goes through Credit to OnCredited. ExecutePurchase
 * locks input and shows the loading indicator, and the later steps give both back, so a new exit
 * path must do so too.
 */
#include "game/shop/GemPurchase.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkReachability.h"
#include "framework/purchase/Purchaser.h"
#include "framework/screens/LevelManager.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterGemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/shop/AgeGroup.h"
#include "game/shop/BuyGemHttpClient.h"
#include "game/shop/CheckAvailableGemShopHttpClient.h"
#include "game/shop/DeveloperPayloadHttpClient.h"
#include "game/shop/PurchaseManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

using Vornex::Purchase::PurchaseErrorType;
using Vornex::Purchase::Purchaser;

// Undoes both holds taken by ExecutePurchase. It runs ahead of the dialogs here, whose buttons
// need the event system.
void Release() {
    Vornex::LevelManager::SetActiveEventSystem(true);
    LoadingManager::Hide();
}

void PlaySound(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// True only for a boolean true. A missing reply, an absent key or a value of another type counts
// as a refusal, which Run answers with the age-limit dialog.
bool ReadAvailable(const std::shared_ptr<ApiCallWait>& wait) {
    auto reply = wait ? wait->Result() : nullptr;
    if (!reply || !reply->Result()) return false;
    const auto* value = reply->Result()->Find("isAvailable");
    return value && value->IsBool() && value->AsBool();
}

}  // namespace

// Takes the shared pointer by value so the coroutine keeps the purchase alive while it is
// suspended, even if the caller lets go of its own. The checks come before input is locked, so
// their early returns have nothing to release.
engine::Task GemPurchase::Run(std::shared_ptr<GemPurchase> self) {
    if (!self->data_.IsWithinSalePeriod()) {
        co_await DialogWait::ShowOk("販売期間終了", "販売期間終了しましたので購入できません");
        co_return;
    }
    if (!self->data_.BuyableGemByUserGem()) {
        co_await DialogWait::ShowOk("幻金石所持数限界", "幻金石所持数が上限のため購入できません");
        co_return;
    }
    PlaySound(SoundNameEnum::SeOk001);
    if (engine::Network::InternetReachability() == engine::NetworkReachability::NotReachable) {
        co_await DialogWait::ShowOk(PurchaseManager::kErrorTitle,
                                    PurchaseManager::kNoNetworkMessage);
        co_return;
    }
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (user && AgeGroupExtensions::IsTwentyAndOver(user->AgeGroup())) {
        co_await ExecutePurchase(self);
        co_return;
    }
    // Under 20 (or no bracket): the server says whether this month's limit allows the pack.
    auto available = std::make_shared<std::optional<bool>>();
    auto client = std::make_shared<CheckAvailableGemShopHttpClient>(self->data_.GemShopId());
    // The optional is shared with the callback and keeps three outcomes apart: empty when the
    // callback never ran, false for a refusal and true for a go-ahead. Empty ends the pass without
    // the age-limit dialog.
    auto onSuccess = [available](std::shared_ptr<ApiCallWait> wait) -> engine::Task {
        *available = ReadAvailable(wait);
        return {};
    };
    co_await client->CallRetryAPI(onSuccess);
    if (!available->has_value()) co_return;
    if (**available) {
        co_await ExecutePurchase(self);
    } else {
        co_await DialogWait::ShowOk(kAgeLimitTitle, kAgeLimitMessage);
    }
}

engine::Task GemPurchase::ExecutePurchase(std::shared_ptr<GemPurchase> self) {
    LoadingManager::Show();
    // Locked ahead of the first wait, so a second tap cannot start another purchase during the
    // pause or the payload request.
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await engine::WaitForSeconds(1.0);
    auto client = std::make_shared<DeveloperPayloadHttpClient>(self->data_.ProductId());
    std::shared_ptr<ApiCallWait> wait = ApiCallWait::Start(client->CallAPI(false));
    if (!wait->IsDone()) co_await engine::WaitFor(wait);
    std::string payload;
    if (!wait->IsFailed())
        if (auto reply = wait->Result(); reply && reply->Result())
            if (const auto* value = reply->Result()->Find("payload"); value && value->IsString())
                payload = value->AsString();
    // The store has not been called yet, so no listener step will follow to give input back; it
    // has to happen here.
    if (wait->IsFailed()) {
        Release();
        co_return;
    }
    // The indicator and the locked input stay until this purchase's listener step runs; an
    // empty payload is refused by the store wrapper and reaches the listener too.
    Purchaser::Instance().BuyProduct(self->data_.ProductId(), payload, self);
}

// The object must be owned by a shared_ptr, because shared_from_this throws otherwise.
engine::Task GemPurchase::DidProcessPurchase(Vornex::Purchase::PurchaseEvent purchase) {
    return Credit(shared_from_this(), std::move(purchase.purchasedProduct));
}

engine::Task GemPurchase::Credit(std::shared_ptr<GemPurchase> self, engine::Product product) {
    // Both quantities are read before the server call, since the result dialog sets them against
    // the quantities after the credit.
    const std::int64_t beforeFreeGem = UserItemRepository::FreeGemQuantity();
    const std::int64_t beforePaidGem = UserItemRepository::PaidGemQuantity();
    // Found by the whole product id. Without a row the id is 0 and the purchase is still sent to
    // the server.
    auto row = MasterGemShopRepository::FindByProductId(product.definitionId);
    const std::int64_t gemShopId = row ? row->Id() : 0;
    // This path skips OnCredited and so ShowCredited, hence its own Release.
    auto alreadyReceived = [] {
        Release();
        AlertDialogUtility::ShowDialogOkWithoutReturn(kConfirmTitle, kAlreadyReceivedMessage);
    };
    auto onSuccess = [product, beforePaidGem, beforeFreeGem]() {
        return OnCredited(product, beforePaidGem, beforeFreeGem);
    };
    co_await BuyGemHttpClient::CallRetryAPI(BuyGemHttpClient::ForProduct(product, gemShopId),
                                            product, self->data_.Price(), alreadyReceived,
                                            onSuccess, false);
    // A refusal leaves the transaction open for the next entry; its dialog gives input back.
    LoadingManager::Hide();
}

engine::Task GemPurchase::OnCredited(engine::Product product, std::int64_t beforePaidGem,
                                     std::int64_t beforeFreeGem) {
    // The views refresh only after the player has dismissed the result dialog.
    co_await PurchaseManager::ShowCredited(product, beforePaidGem, beforeFreeGem);
    co_await Vornex::LevelManager::RefreshAllView();
}

engine::Task GemPurchase::OnPurchaseFailed(engine::Product, PurchaseErrorType type) {
    return Failed(type);
}

engine::Task GemPurchase::Failed(PurchaseErrorType type) {
    Release();
    // These three outcomes share the cancel message and leave the gem shop open; any other type
    // shows the failure dialog and then closes the shop.
    if (type == PurchaseErrorType::PurchasingUnavailable ||
        type == PurchaseErrorType::UserCancelled || type == PurchaseErrorType::Unknown) {
        AlertDialogUtility::ShowDialogOkWithoutReturn(kConfirmTitle, kCancelledMessage);
        co_return;
    }
    co_await DialogWait::ShowOk(kFailedTitle, kFailedMessage);
    // Checked after the dialog, as another level may be in front by then and would be popped
    // instead.
    if (Vornex::LevelManager::CurrentStateName() == ToString(LevelState::CommonGem))
        co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

// Nothing is credited yet, as the payment is outstanding. PurchaseManager redeems it from the
// store's pending list at a later entry.
engine::Task GemPurchase::OnPurchaseDeferred(engine::Product) {
    Release();
    AlertDialogUtility::ShowDialogOkWithoutReturn(kConfirmTitle, kAwaitedMessage);
    return {};
}

}  // namespace Tarvik
