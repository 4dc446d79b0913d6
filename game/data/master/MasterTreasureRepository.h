// The master table of Treasure rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterTreasureEntity.h"

namespace Tarvik {

class MasterTreasureRepository final
    : public MasterRepositoryBase<MasterTreasureEntity, MasterTreasureRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_TREASURE_COLUMNS)
};

}  // namespace Tarvik
