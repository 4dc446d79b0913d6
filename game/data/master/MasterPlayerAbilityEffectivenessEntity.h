// A row of the master ability levels: one level of one player ability.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterItemEntity.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_PLAYER_ABILITY_EFFECTIVENESS_COLUMNS(COL, DATE) \
    COL(std::int64_t, playerAbilityId, PlayerAbilityId)               \
    COL(std::int32_t, level, Level)                                   \
    COL(std::int32_t, value, Value)                                   \
    COL(std::int64_t, itemId, ItemId)                                 \
    COL(std::int32_t, requiredItemQuantity, RequiredItemQuantity)

namespace Tarvik {

class MasterPlayerAbilityEffectivenessEntity final
    : public Vornex::EntityBase<MasterPlayerAbilityEffectivenessEntity> {
    TARVIK_MASTER_ROW(MasterPlayerAbilityEffectivenessEntity,
                      TARVIK_MASTER_PLAYER_ABILITY_EFFECTIVENESS_COLUMNS, true)

    std::shared_ptr<MasterItemEntity> MasterItem() const;
};

}  // namespace Tarvik
