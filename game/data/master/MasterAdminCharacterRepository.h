// The master table of AdminCharacter rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterAdminCharacterEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterAdminCharacterRepository final
    : public MasterRepositoryBase<MasterAdminCharacterEntity, MasterAdminCharacterRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ADMIN_CHARACTER_COLUMNS)
};

}  // namespace Tarvik
