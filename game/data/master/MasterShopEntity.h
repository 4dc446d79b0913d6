// A row of the master Shop table: an offer of the second shop table, never filled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/ShopCategoryType.h"

#define TARVIK_MASTER_SHOP_COLUMNS(COL, DATE)                                 \
    COL(::Tarvik::ShopCategoryType, categoryId, CategoryId)                   \
    COL(std::int32_t, groupId, GroupId)                                       \
    COL(std::optional<std::string>, name, Name)                               \
    COL(std::optional<std::string>, description, Description)                 \
    COL(std::int32_t, price, Price)                                           \
    COL(std::int32_t, purchaseQuantityLimitCount, PurchaseQuantityLimitCount) \
    DATE(startDate, StartDate)                                                \
    DATE(endDate, EndDate)                                                    \
    COL(std::int32_t, lifeTime, LifeTime)                                     \
    COL(std::int32_t, requiredUserRank, RequiredUserRank)                     \
    COL(std::int32_t, isPaid, IsPaid)

namespace Tarvik {

class MasterShopEntity final : public Vornex::EntityBase<MasterShopEntity> {
    TARVIK_MASTER_ROW(MasterShopEntity, TARVIK_MASTER_SHOP_COLUMNS, false)
};

}  // namespace Tarvik
