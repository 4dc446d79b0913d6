// A row of the master ItemShop table: an offer of the item shop: price, limit, sale window and tab.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/data/master/MasterWindow.h"
#include "game/shell/core/enums/ShopCategoryType.h"

#define TARVIK_MASTER_ITEM_SHOP_COLUMNS(COL, DATE)                            \
    COL(::Tarvik::ShopCategoryType, categoryId, CategoryId)                   \
    COL(std::int64_t, groupId, GroupId)                                       \
    COL(std::optional<std::string>, name, Name)                               \
    COL(std::optional<std::string>, description, Description)                 \
    COL(std::int32_t, price, Price)                                           \
    COL(std::int32_t, purchaseQuantityLimitCount, PurchaseQuantityLimitCount) \
    DATE(startDate, StartDate)                                                \
    DATE(endDate, EndDate)                                                    \
    COL(std::int32_t, lifeTime, LifeTime)                                     \
    COL(std::int32_t, requiredUserRank, RequiredUserRank)                     \
    COL(bool, isPaid, IsPaid)                                                 \
    COL(std::optional<std::string>, iconFileName, IconFileName)               \
    COL(std::int32_t, priority, Priority)                                     \
    COL(bool, isDisplayTime, IsDisplayTime)

namespace Tarvik {

class MasterItemShopEntity final : public Vornex::EntityBase<MasterItemShopEntity> {
    TARVIK_MASTER_ROW(MasterItemShopEntity, TARVIK_MASTER_ITEM_SHOP_COLUMNS, true)

    // The icon named by iconFileName; null when the bundle is not available.
    std::shared_ptr<engine::Texture2D> LoadIconSprite() const;
    // On sale from startDate to endDate, both included.
    bool IsWithinSaleDates() const { return InWindowAt(::Vornex::ServerTime::Now()); }
    // The player's purchases of this offer, matched on the whole 64-bit offer id.
    std::int32_t PurchasedQuantity() const;
    // A limit of 1 or more that the purchases have reached.
    bool IsLimitReached() const;
    // The limit minus the purchases, with no floor.
    std::int32_t RemainingLimit() const { return purchaseQuantityLimitCount - PurchasedQuantity(); }

    TARVIK_MASTER_WINDOW(WindowBound::Inclusive, WindowBound::Inclusive)
};

}  // namespace Tarvik
