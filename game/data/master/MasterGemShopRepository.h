// The master table of GemShop rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGemShopEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGemShopRepository final
    : public MasterRepositoryBase<MasterGemShopEntity, MasterGemShopRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GEM_SHOP_COLUMNS)

    // The packs on sale, in table order, on one clock reading; null when none is.
    static std::optional<RowList> CurrentGemShopList();
};

}  // namespace Tarvik
