// The master table of Enemy rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterEnemyEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterEnemyRepository final
    : public MasterRepositoryBase<MasterEnemyEntity, MasterEnemyRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ENEMY_COLUMNS)
};

}  // namespace Tarvik
