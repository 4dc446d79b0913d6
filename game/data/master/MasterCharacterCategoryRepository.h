// The master table of CharacterCategory rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterCategoryRepository final
    : public MasterRepositoryBase<MasterCharacterCategoryEntity,
                                  MasterCharacterCategoryRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_CATEGORY_COLUMNS)
};

}  // namespace Tarvik
