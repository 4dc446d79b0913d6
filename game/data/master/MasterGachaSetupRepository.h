// The master table of GachaSetup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGachaSetupEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGachaSetupRepository final
    : public MasterRepositoryBase<MasterGachaSetupEntity, MasterGachaSetupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GACHA_SETUP_COLUMNS)
};

}  // namespace Tarvik
