// The master table of ItemShop rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterItemShopEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterItemShopRepository final
    : public MasterRepositoryBase<MasterItemShopEntity, MasterItemShopRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ITEM_SHOP_COLUMNS)

    // The rank-shop offers the player's rank reaches, in table order; null when there is
    // none or the player has no account row.
    static std::optional<RowList> FindAllByRank();
    // The rank-shop offers a rank-up to newRank unlocks: null when none passes the rank
    // test, otherwise those on sale (possibly none).
    static std::optional<RowList> FindAddedRankupItem(std::int32_t newRank);
};

}  // namespace Tarvik
