/*
 * Compares the gems allowed to pay an offer with its price and, when they fall short, puts up a
 * prompt whose yes button enters PurchaseManager.
 */
#include "game/shop/ItemShopGemCheck.h"

#include <cstdint>
#include <string>

#include "framework/screens/AlertDialog.h"
#include "game/data/master/MasterItemShopEntity.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shop/PurchaseManager.h"

namespace Tarvik {

bool ItemShopGemCheck::EnoughGems(const MasterItemShopEntity& offer) {
    // For a price of 300, a paid offer with 200 paid gems is short however many free gems are
    // held.
    std::int64_t gems =
        offer.IsPaid() ? UserItemRepository::PaidGemQuantity() : UserItemRepository::TotalGem();
    if (gems >= static_cast<std::int64_t>(offer.Price())) return true;
    std::string prefix = offer.IsPaid() ? "有償" : "";
    auto* alert = AlertDialogUtility::CreateAlertDialogBase(
        prefix + "幻金石不足", prefix + "幻金石が不足しています\n幻金石を購入しますか？");
    alert->AddNegativeButton("いいえ", [](Vornex::AlertDialog* shown) { shown->Dismiss(); });
    alert->AddPositiveButton("は\u3000い", [](Vornex::AlertDialog* shown) {
        // The prompt closes first, since Initialize locks input and may open a dialog or pop-up.
        shown->Dismiss();
        PurchaseManager::Initialize(true);
    });
    alert->Show();
    return false;
}

}  // namespace Tarvik
