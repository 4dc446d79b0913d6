/*
 * Finds an enemy's character by looking its characterId up in the character table on each call.
 */
#include "game/data/master/MasterEnemyEntity.h"

#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

std::shared_ptr<MasterCharacterEntity> MasterEnemyEntity::MasterCharacter() const {
    return MasterCharacterRepository::FindById(characterId);
}

}  // namespace Tarvik
