// The master table of ArenaShop rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterArenaShopEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterArenaShopRepository final
    : public MasterRepositoryBase<MasterArenaShopEntity, MasterArenaShopRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ARENA_SHOP_COLUMNS)
};

}  // namespace Tarvik
