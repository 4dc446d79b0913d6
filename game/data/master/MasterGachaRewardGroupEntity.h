// A row of the master GachaRewardGroup table: one character of a gacha's pool and its weight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_GACHA_REWARD_GROUP_COLUMNS(COL, DATE) \
    COL(std::int64_t, groupId, GroupId)                     \
    COL(std::int64_t, characterId, CharacterId)             \
    COL(std::int32_t, rarity, Rarity)                       \
    COL(std::int32_t, weight, Weight)

namespace Tarvik {

class MasterGachaRewardGroupEntity final : public Vornex::EntityBase<MasterGachaRewardGroupEntity> {
    TARVIK_MASTER_ROW(MasterGachaRewardGroupEntity, TARVIK_MASTER_GACHA_REWARD_GROUP_COLUMNS, true)
};

}  // namespace Tarvik
