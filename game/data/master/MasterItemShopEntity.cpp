/*
 * Ties item shop offers to the player: how many were bought, whether the limit is reached, and
 * which rank-up offers a rank opens. Purchases come from the player's item shop records, and ranks
 * from the user's basic info or the locally stored last rank.
 */
#include "game/data/master/MasterItemShopEntity.h"

#include "engine/render/Texture2D.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterItemShopRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserItemRepository.h"

namespace Tarvik {

std::shared_ptr<engine::Texture2D> MasterItemShopEntity::LoadIconSprite() const {
    return MasterAssets::Load<engine::Texture2D>(iconFileName.value_or(""), std::string());
}

std::int32_t MasterItemShopEntity::PurchasedQuantity() const {
    std::int32_t total = 0;
    // Adds up all matching records, since an offer may have more than one; no match gives 0.
    for (auto& row : UserItemShopRepository::EntityList())
        if (static_cast<std::int64_t>(row->ItemShopId()) == id) total += row->PurchaseQuantity();
    return total;
}

bool MasterItemShopEntity::IsLimitReached() const {
    // A limit of 0 or less means unlimited, and returns before the purchases are summed.
    if (purchaseQuantityLimitCount < 1) return false;
    return PurchasedQuantity() >= purchaseQuantityLimitCount;
}

std::optional<MasterItemShopRepository::RowList> MasterItemShopRepository::FindAllByRank() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Null stands for no current user as well as for no matching offer. The sale window is not
    // checked here, unlike in FindAddedRankupItem.
    if (!user) return std::nullopt;
    auto rank = user->Rank();
    return FindAllBy([rank](const MasterItemShopEntity& row) {
        return row.CategoryId() == ShopCategoryType::Rankup && row.RequiredUserRank() <= rank;
    });
}

std::optional<MasterItemShopRepository::RowList> MasterItemShopRepository::FindAddedRankupItem(
    std::int32_t newRank) {
    auto lastRank = LocalUserRepository::LastRank();
    auto added = FindAllBy([lastRank, newRank](const MasterItemShopEntity& row) {
        // The lower bound is exclusive: going from rank 10 to 12 picks offers requiring 11 or 12,
        // not 10. The last rank must therefore still be the old one when this is called.
        return row.CategoryId() == ShopCategoryType::Rankup && row.RequiredUserRank() > lastRank &&
               row.RequiredUserRank() <= newRank;
    });
    if (!added) return std::nullopt;
    auto now = Vornex::ServerTime::Now();
    RowList onSale;
    for (auto& row : *added)
        if (row->InWindowAt(now)) onSale.push_back(row);
    // May be an empty list when offers were unlocked but none is on sale, so callers must handle
    // empty as well as null.
    return onSale;
}

}  // namespace Tarvik
