// The master table of CharacterProfile rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterProfileEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterProfileRepository final
    : public MasterRepositoryBase<MasterCharacterProfileEntity, MasterCharacterProfileRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_PROFILE_COLUMNS)

    // The unit, familiar and enemy profiles in table order; null when none.
    static std::optional<RowList> FindAllUnit();
    static std::optional<RowList> FindAllFamiliarAndArtifact();
    static std::optional<RowList> FindAllEnemy();
};

}  // namespace Tarvik
