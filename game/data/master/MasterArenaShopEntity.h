// A row of the master ArenaShop table: an exchange of arena medals for a character, item or
// scenario.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/RelationType.h"

#define TARVIK_MASTER_ARENA_SHOP_COLUMNS(COL, DATE)       \
    COL(::Tarvik::RelationType, relationId, RelationId)   \
    COL(std::int64_t, relationMasterId, RelationMasterId) \
    COL(std::int32_t, itemQuantity, ItemQuantity)         \
    COL(std::int32_t, requiredMedalQuantity, RequiredMedalQuantity)

namespace Tarvik {

class MasterArenaShopEntity final : public Vornex::EntityBase<MasterArenaShopEntity> {
    TARVIK_MASTER_ROW(MasterArenaShopEntity, TARVIK_MASTER_ARENA_SHOP_COLUMNS, true)
};

}  // namespace Tarvik
