// A row of the master Scenario table: a scenario of the story, event, character or beacon albums
// and its script key.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/ScenarioCategoryType.h"
#include "game/shell/core/enums/ScenarioTyoe.h"

#define TARVIK_MASTER_SCENARIO_COLUMNS(COL, DATE)               \
    COL(::Tarvik::ScenarioCategoryType, categoryId, CategoryId) \
    COL(std::int64_t, releaseId, ReleaseId)                     \
    COL(::Tarvik::ScenarioTyoe, typeId, TypeId)                 \
    COL(std::optional<std::string>, name, Name)                 \
    COL(std::int64_t, characterId, CharacterId)                 \
    COL(std::optional<std::string>, information, Information)   \
    COL(std::optional<std::string>, summary, Summary)           \
    COL(std::optional<std::string>, jsonKey, JsonKey)           \
    COL(bool, scenarioDisplay, ScenarioDisplay)

namespace Tarvik {

class MasterScenarioEntity final : public Vornex::EntityBase<MasterScenarioEntity> {
    TARVIK_MASTER_ROW(MasterScenarioEntity, TARVIK_MASTER_SCENARIO_COLUMNS, true)

    // The player's read mark of this scenario; null when the player has none.
    std::shared_ptr<UserScenarioEntity> UserScenario() const;
};

}  // namespace Tarvik
