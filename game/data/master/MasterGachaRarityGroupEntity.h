// A row of the master GachaRarityGroup table: the weight of one rarity within a rarity group.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_GACHA_RARITY_GROUP_COLUMNS(COL, DATE)   \
    COL(std::int32_t, gachaRarityGroupId, GachaRarityGroupId) \
    COL(std::int32_t, rarity, Rarity)                         \
    COL(std::int32_t, weight, Weight)

namespace Tarvik {

class MasterGachaRarityGroupEntity final : public Vornex::EntityBase<MasterGachaRarityGroupEntity> {
    TARVIK_MASTER_ROW(MasterGachaRarityGroupEntity, TARVIK_MASTER_GACHA_RARITY_GROUP_COLUMNS, true)
};

}  // namespace Tarvik
