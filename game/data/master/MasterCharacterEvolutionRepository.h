// The master table of CharacterEvolution rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterEvolutionEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterEvolutionRepository final
    : public MasterRepositoryBase<MasterCharacterEvolutionEntity,
                                  MasterCharacterEvolutionRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_EVOLUTION_COLUMNS)

    // The other member of the character's pair (evolved form of a base, base of an evolved
    // form), or null.
    static std::shared_ptr<MasterCharacterEntity> FindPairCharacterEntity(std::int64_t characterId);
    // True when the character is the evolved form of some pair.
    static bool ExistEvolutionCharacterById(std::int64_t characterId);
};

}  // namespace Tarvik
