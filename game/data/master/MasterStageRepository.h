// The master table of Stage rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterStageEntity.h"

namespace Tarvik {

class MasterStageRepository final
    : public MasterRepositoryBase<MasterStageEntity, MasterStageRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_STAGE_COLUMNS)

    // The chapter's stages the player has released, in table order; empty when none.
    static RowList FindAllRelesedStageByChapterId(std::int64_t chapterId);
    // The challenge missions over all stages of the chapter.
    static std::int32_t GetAllChallengeCountByChapterId(std::int64_t chapterId);
};

}  // namespace Tarvik
