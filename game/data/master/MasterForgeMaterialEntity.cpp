/*
 * Resolves a forge material to its item by using materialId as the item's id, and formats its
 * amount, so a quantity of 3 reads "×3".
 */
#include "game/data/master/MasterForgeMaterialEntity.h"

#include "game/data/master/MasterItemRepository.h"

namespace Tarvik {

std::shared_ptr<MasterItemEntity> MasterForgeMaterialEntity::MasterItem() const {
    return MasterItemRepository::FindById(materialId);
}

std::string MasterForgeMaterialEntity::QuantityToString() const {
    return "×" + std::to_string(quantity);
}

}  // namespace Tarvik
