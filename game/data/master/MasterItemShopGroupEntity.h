// A row of the master ItemShopGroup table: one item of an item-shop offer's contents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_ITEM_SHOP_GROUP_COLUMNS(COL, DATE) \
    COL(std::int64_t, groupId, GroupId)                  \
    COL(std::int64_t, itemId, ItemId)                    \
    COL(std::int32_t, quantity, Quantity)

namespace Tarvik {

class MasterItemShopGroupEntity final : public Vornex::EntityBase<MasterItemShopGroupEntity> {
    TARVIK_MASTER_ROW(MasterItemShopGroupEntity, TARVIK_MASTER_ITEM_SHOP_GROUP_COLUMNS, true)
};

}  // namespace Tarvik
