// The master table of EnemySkill rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterEnemySkillEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterEnemySkillRepository final
    : public MasterRepositoryBase<MasterEnemySkillEntity, MasterEnemySkillRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ENEMY_SKILL_COLUMNS)
};

}  // namespace Tarvik
