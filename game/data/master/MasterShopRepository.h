// The master table of Shop rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterShopEntity.h"

namespace Tarvik {

class MasterShopRepository final
    : public MasterRepositoryBase<MasterShopEntity, MasterShopRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_SHOP_COLUMNS)
};

}  // namespace Tarvik
