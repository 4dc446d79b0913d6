// A row of the master CafeStaffSalesReward table: an item a café sales place can give.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/GetItemData.h"
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CAFE_STAFF_SALES_REWARD_COLUMNS(COL, DATE)    \
    COL(std::int64_t, cafeStaffSalesPlaceId, CafeStaffSalesPlaceId) \
    COL(std::int64_t, itemId, ItemId)                               \
    COL(std::int32_t, quantity, Quantity)                           \
    COL(std::int32_t, itemDropRate, ItemDropRate)

namespace Tarvik {

class MasterCafeStaffSalesRewardEntity final
    : public Vornex::EntityBase<MasterCafeStaffSalesRewardEntity> {
    TARVIK_MASTER_ROW(MasterCafeStaffSalesRewardEntity,
                      TARVIK_MASTER_CAFE_STAFF_SALES_REWARD_COLUMNS, true)

    // The pop-up entry of the reward's item and quantity; none when the item row is missing.
    std::optional<GetItemData> CreateGetItemData() const;
};

}  // namespace Tarvik
