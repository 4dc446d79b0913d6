// A row of the master rank-up table: a character's deploy-cost and attack factors by battle rank.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <vector>
#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_CHARACTER_RANKUP_COLUMNS(COL, DATE)   \
    COL(std::int64_t, characterId, CharacterId)             \
    COL(std::int32_t, rankupCostRate1, RankupCostRate1)     \
    COL(std::int32_t, rankupCostRate2, RankupCostRate2)     \
    COL(std::int32_t, rankupCostRate3, RankupCostRate3)     \
    COL(std::int32_t, rankupCostRate4, RankupCostRate4)     \
    COL(std::int32_t, rankupAttackRate1, RankupAttackRate1) \
    COL(std::int32_t, rankupAttackRate2, RankupAttackRate2) \
    COL(std::int32_t, rankupAttackRate3, RankupAttackRate3) \
    COL(std::int32_t, rankupAttackRate4, RankupAttackRate4)

namespace Tarvik {

class MasterCharacterRankupEntity final : public Vornex::EntityBase<MasterCharacterRankupEntity> {
    TARVIK_MASTER_ROW(MasterCharacterRankupEntity, TARVIK_MASTER_CHARACTER_RANKUP_COLUMNS, true)

    // The five factors for ranks 1 to 5 of the character's first row, or the defaults.
    static std::vector<double> GetRankupCostFactorList(std::int64_t characterId);
    static std::vector<double> GetRankupAttackFactorList(std::int64_t characterId);
};

}  // namespace Tarvik
