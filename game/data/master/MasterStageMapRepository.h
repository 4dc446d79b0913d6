// The master table of StageMap rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterStageMapEntity.h"

namespace Tarvik {

class MasterStageMapRepository final
    : public MasterRepositoryBase<MasterStageMapEntity, MasterStageMapRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_STAGE_MAP_COLUMNS)
};

}  // namespace Tarvik
