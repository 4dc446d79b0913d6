// A row of the master ArenaRankingAchievement table: an item given for reaching an arena ranking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_ARENA_RANKING_ACHIEVEMENT_COLUMNS(COL, DATE) \
    COL(std::int32_t, ranking, Ranking)                            \
    COL(std::int32_t, itemId, ItemId)                              \
    COL(std::int32_t, itemQuantity, ItemQuantity)

namespace Tarvik {

class MasterArenaRankingAchievementEntity final
    : public Vornex::EntityBase<MasterArenaRankingAchievementEntity> {
    TARVIK_MASTER_ROW(MasterArenaRankingAchievementEntity,
                      TARVIK_MASTER_ARENA_RANKING_ACHIEVEMENT_COLUMNS, true)
};

}  // namespace Tarvik
