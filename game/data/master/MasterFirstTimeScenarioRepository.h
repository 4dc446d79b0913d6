// The master table of FirstTimeScenario rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterFirstTimeScenarioEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterFirstTimeScenarioRepository final
    : public MasterRepositoryBase<MasterFirstTimeScenarioEntity,
                                  MasterFirstTimeScenarioRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_FIRST_TIME_SCENARIO_COLUMNS)
};

}  // namespace Tarvik
