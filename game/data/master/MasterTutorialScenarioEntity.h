// A row of the master TutorialScenario table: one dialogue line of a tutorial phase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

#define TARVIK_MASTER_TUTORIAL_SCENARIO_COLUMNS(COL, DATE)              \
    COL(std::int64_t, characterId, CharacterId)                         \
    COL(std::optional<std::string>, scenarioSentence, ScenarioSentence) \
    COL(std::int32_t, phaseId, PhaseId)                                 \
    COL(std::int32_t, textLocationId, TextLocationId)

namespace Tarvik {

class MasterTutorialScenarioEntity final : public Vornex::EntityBase<MasterTutorialScenarioEntity> {
    TARVIK_MASTER_ROW(MasterTutorialScenarioEntity, TARVIK_MASTER_TUTORIAL_SCENARIO_COLUMNS, true)
};

}  // namespace Tarvik
