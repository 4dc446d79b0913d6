// The master table of ArenaRankingAchievement rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterArenaRankingAchievementEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterArenaRankingAchievementRepository final
    : public MasterRepositoryBase<MasterArenaRankingAchievementEntity,
                                  MasterArenaRankingAchievementRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ARENA_RANKING_ACHIEVEMENT_COLUMNS)
};

}  // namespace Tarvik
