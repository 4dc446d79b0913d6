// A row of the master Treasure table: a link of a player ability and limit-break level with an item
// and a stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_TREASURE_COLUMNS(COL, DATE)       \
    COL(std::int32_t, playerAbilityId, PlayerAbilityId) \
    COL(std::int32_t, limitBreakLevel, LimitBreakLevel) \
    COL(std::int32_t, itemId, ItemId)                   \
    COL(std::int32_t, stageId, StageId)

namespace Tarvik {

class MasterTreasureEntity final : public Vornex::EntityBase<MasterTreasureEntity> {
    TARVIK_MASTER_ROW(MasterTreasureEntity, TARVIK_MASTER_TREASURE_COLUMNS, true)
};

}  // namespace Tarvik
