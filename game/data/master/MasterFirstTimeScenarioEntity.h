// A row of the master FirstTimeScenario table: one line of a character's first-meeting scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"

// Lists the table's columns once, as value type, field name and accessor name, so that the row
// class here and the repository's finders expand from one list and stay in step. DATE is not used
// because no column is a date; taking it keeps the signature the same as in tables that have
// dates.
#define TARVIK_MASTER_FIRST_TIME_SCENARIO_COLUMNS(COL, DATE)            \
    COL(std::int64_t, characterId, CharacterId)                         \
    COL(std::int32_t, scenarioSentenceNumber, ScenarioSentenceNumber)   \
    COL(std::optional<std::string>, scenarioSentence, ScenarioSentence) \
    COL(std::int64_t, characterVoiceId, CharacterVoiceId)               \
    COL(std::int32_t, eyeId, EyeId)                                     \
    COL(std::int32_t, mouthId, MouthId)

namespace Tarvik {

class MasterFirstTimeScenarioEntity final
    : public Vornex::EntityBase<MasterFirstTimeScenarioEntity> {
    TARVIK_MASTER_ROW(MasterFirstTimeScenarioEntity, TARVIK_MASTER_FIRST_TIME_SCENARIO_COLUMNS,
                      true)
};

}  // namespace Tarvik
