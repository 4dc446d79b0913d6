// A row of the master ArenaRankingReward table: the medals of an arena ranking band.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_ARENA_RANKING_REWARD_COLUMNS(COL, DATE) \
    COL(std::int32_t, highestRanking, HighestRanking)         \
    COL(std::int32_t, lowestRanking, LowestRanking)           \
    COL(std::int32_t, medalQuantity, MedalQuantity)

namespace Tarvik {

class MasterArenaRankingRewardEntity final
    : public Vornex::EntityBase<MasterArenaRankingRewardEntity> {
    TARVIK_MASTER_ROW(MasterArenaRankingRewardEntity, TARVIK_MASTER_ARENA_RANKING_REWARD_COLUMNS,
                      true)
};

}  // namespace Tarvik
