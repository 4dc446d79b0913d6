/*
 * Follows a row's two ids to its character and its skill, asking the repositories on each call and
 * keeping no pointer in the entity.
 */
#include "game/data/master/MasterCharacterSkillEntity.h"

#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterSkillRepository.h"

namespace Tarvik {

std::shared_ptr<MasterCharacterEntity> MasterCharacterSkillEntity::MasterCharacter() const {
    return MasterCharacterRepository::FindById(characterId);
}

std::shared_ptr<MasterSkillEntity> MasterCharacterSkillEntity::MasterSkill() const {
    return MasterSkillRepository::FindById(skillId);
}

}  // namespace Tarvik
