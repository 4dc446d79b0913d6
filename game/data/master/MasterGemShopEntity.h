// A row of the master GemShop table: a gem pack sold through the store: quantities, price and sale
// window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/data/master/MasterWindow.h"

#define TARVIK_MASTER_GEM_SHOP_COLUMNS(COL, DATE)                             \
    COL(std::optional<std::string>, name, Name)                               \
    COL(std::int32_t, paidGemQuantity, PaidGemQuantity)                       \
    COL(std::int32_t, freeGemQuantity, FreeGemQuantity)                       \
    COL(std::int32_t, purchaseQuantityLimitCount, PurchaseQuantityLimitCount) \
    COL(std::int32_t, priority, Priority)                                     \
    DATE(startDate, StartDate)                                                \
    DATE(endDate, EndDate)                                                    \
    COL(std::int32_t, price, Price)                                           \
    COL(std::optional<std::string>, productId, ProductId)                     \
    COL(bool, isDisplayTime, IsDisplayTime)

namespace Tarvik {

class MasterGemShopEntity final : public Vornex::EntityBase<MasterGemShopEntity> {
    TARVIK_MASTER_ROW(MasterGemShopEntity, TARVIK_MASTER_GEM_SHOP_COLUMNS, true)

    // The name formatted with the paid gems as {0} and the free gems as {1}; a name that is
    // no valid format shows as it stands.
    std::string ProductName() const;
    // On sale from startDate inclusive to endDate exclusive.
    bool IsWithinSalePeriod() const { return InWindowAt(::Vornex::ServerTime::Now()); }
    // Called when a purchase of the pack completes; nothing to show.
    void Log() const {}

    TARVIK_MASTER_WINDOW(WindowBound::Inclusive, WindowBound::Exclusive)
};

}  // namespace Tarvik
