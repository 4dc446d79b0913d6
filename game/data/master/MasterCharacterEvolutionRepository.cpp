/*
 * Resolves evolution pairs in either direction, joining the pair table to the character table by
 * id.
 */
#include "game/data/master/MasterCharacterEvolutionRepository.h"

#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

std::shared_ptr<MasterCharacterEntity> MasterCharacterEvolutionRepository::FindPairCharacterEntity(
    std::int64_t characterId) {
    if (auto row = FindByBaseCharacterId(characterId))
        return MasterCharacterRepository::FindById(row->EvolutionCharacterId());
    // Reached only when no pair has the character as its base: with pairs 1→2 and 2→3, character 2
    // gives 3, not 1.
    if (auto row = FindByEvolutionCharacterId(characterId))
        return MasterCharacterRepository::FindById(row->BaseCharacterId());
    return nullptr;
}

bool MasterCharacterEvolutionRepository::ExistEvolutionCharacterById(std::int64_t characterId) {
    return FindByEvolutionCharacterId(characterId) != nullptr;
}

}  // namespace Tarvik
