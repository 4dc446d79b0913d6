// The master table of Item rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterItemEntity.h"
#include "game/data/master/MasterRepositoryBase.h"
#include "game/shell/core/enums/ItemType.h"

namespace Tarvik {

class MasterItemRepository final
    : public MasterRepositoryBase<MasterItemEntity, MasterItemRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ITEM_COLUMNS)

    // The row whose id is the item type's value (as FindById).
    static EntityPtr FindByItemType(ItemType itemType) {
        return FindById(static_cast<std::int64_t>(itemType));
    }
    static EntityPtr FindByItemId(std::int32_t itemId) { return FindById(itemId); }
};

}  // namespace Tarvik
