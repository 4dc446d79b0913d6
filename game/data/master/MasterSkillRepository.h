// The master table of Skill rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterSkillEntity.h"

namespace Tarvik {

class MasterSkillRepository final
    : public MasterRepositoryBase<MasterSkillEntity, MasterSkillRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_SKILL_COLUMNS)
};

}  // namespace Tarvik
