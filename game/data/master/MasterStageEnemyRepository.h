// The master table of StageEnemy rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterStageEnemyEntity.h"

namespace Tarvik {

class MasterStageEnemyRepository final
    : public MasterRepositoryBase<MasterStageEnemyEntity, MasterStageEnemyRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_STAGE_ENEMY_COLUMNS)
};

}  // namespace Tarvik
