// The master table of TutorialScenario rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterRepositoryBase.h"
#include "game/data/master/MasterTutorialScenarioEntity.h"

namespace Tarvik {

class MasterTutorialScenarioRepository final
    : public MasterRepositoryBase<MasterTutorialScenarioEntity, MasterTutorialScenarioRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_TUTORIAL_SCENARIO_COLUMNS)
};

}  // namespace Tarvik
