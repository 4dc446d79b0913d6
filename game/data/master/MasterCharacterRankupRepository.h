// The master table of CharacterRankup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterCharacterRankupEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterCharacterRankupRepository final
    : public MasterRepositoryBase<MasterCharacterRankupEntity, MasterCharacterRankupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_CHARACTER_RANKUP_COLUMNS)
};

}  // namespace Tarvik
