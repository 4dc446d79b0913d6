// The master table of ShopGroup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterShopGroupEntity.h"

namespace Tarvik {

class MasterShopGroupRepository final
    : public MasterRepositoryBase<MasterShopGroupEntity, MasterShopGroupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_SHOP_GROUP_COLUMNS)
};

}  // namespace Tarvik
