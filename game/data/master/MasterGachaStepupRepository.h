// The master table of GachaStepup rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterGachaStepupEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterGachaStepupRepository final
    : public MasterRepositoryBase<MasterGachaStepupEntity, MasterGachaStepupRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_GACHA_STEPUP_COLUMNS)
};

}  // namespace Tarvik
