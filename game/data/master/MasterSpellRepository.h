// The master table of Spell rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterSpellEntity.h"

namespace Tarvik {

class MasterSpellRepository final
    : public MasterRepositoryBase<MasterSpellEntity, MasterSpellRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_SPELL_COLUMNS)
};

}  // namespace Tarvik
