// The master table of CharacterElement rows, looked up by its columns.
#pragma once

#include <vector>
#include "game/data/master/MasterCharacterElementEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterElementRepository final
    : public MasterRepositoryBase<MasterCharacterElementEntity, MasterCharacterElementRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_ELEMENT_COLUMNS)

    // The elements of the character in table order; an empty list when it has none.
    static std::vector<CharacterElementType> GetElementTypeList(std::int64_t characterId);
};

}  // namespace Tarvik
