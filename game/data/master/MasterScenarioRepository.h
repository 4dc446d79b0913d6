// The master table of Scenario rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterScenarioEntity.h"

namespace Tarvik {

class MasterScenarioRepository final
    : public MasterRepositoryBase<MasterScenarioEntity, MasterScenarioRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_SCENARIO_COLUMNS)
};

}  // namespace Tarvik
