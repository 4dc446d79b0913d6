// The master table of CharacterSkill rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterSkillEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterSkillRepository final
    : public MasterRepositoryBase<MasterCharacterSkillEntity, MasterCharacterSkillRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_SKILL_COLUMNS)
};

}  // namespace Tarvik
