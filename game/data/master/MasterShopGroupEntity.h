// A row of the master ShopGroup table: one item of a second-shop offer, never filled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_SHOP_GROUP_COLUMNS(COL, DATE) \
    COL(std::int32_t, groupId, GroupId)             \
    COL(std::int32_t, itemId, ItemId)               \
    COL(std::int32_t, quantity, Quantity)

namespace Tarvik {

class MasterShopGroupEntity final : public Vornex::EntityBase<MasterShopGroupEntity> {
    TARVIK_MASTER_ROW(MasterShopGroupEntity, TARVIK_MASTER_SHOP_GROUP_COLUMNS, true)
};

}  // namespace Tarvik
