// The master table of GachaRarityGroup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGachaRarityGroupEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGachaRarityGroupRepository final
    : public MasterRepositoryBase<MasterGachaRarityGroupEntity, MasterGachaRarityGroupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GACHA_RARITY_GROUP_COLUMNS)
};

}  // namespace Tarvik
