// The master table of ItemShopGroup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterItemShopGroupEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterItemShopGroupRepository final
    : public MasterRepositoryBase<MasterItemShopGroupEntity, MasterItemShopGroupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ITEM_SHOP_GROUP_COLUMNS)
};

}  // namespace Tarvik
