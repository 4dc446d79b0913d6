// The master table of Character rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterRepository final
    : public MasterRepositoryBase<MasterCharacterEntity, MasterCharacterRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_COLUMNS)

    // The units, the familiars and artifacts, and the café idle characters, in table order;
    // null when none.
    static std::optional<RowList> FindAllUnit();
    static std::optional<RowList> FindAllFamiliarAndArtifact();
    static std::optional<RowList> FindAllCafeIdle();
};

}  // namespace Tarvik
