#include "game/data/master/MasterItemEntity.h"

namespace Tarvik {

std::string MasterItemEntity::LoadIconSprite() const {
    // Plain decimal, whatever the device's culture.
    return "co_icon_item_" + std::to_string(id);
}

}  // namespace Tarvik
