// The master table of ChallengeMission rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterChallengeMissionEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterChallengeMissionRepository final
    : public MasterRepositoryBase<MasterChallengeMissionEntity, MasterChallengeMissionRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHALLENGE_MISSION_COLUMNS)

    // The missions of every stage of the chapter, stage by stage in table order.
    static RowList FindAllByChpaterId(std::int64_t chapterId);
};

}  // namespace Tarvik
