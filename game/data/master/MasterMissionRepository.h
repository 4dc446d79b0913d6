// The master table of Mission rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterMissionEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

#include <optional>
#include <vector>

namespace Tarvik {

// Adds to the column finders one list for each of five mission categories, each with its category
// fixed in the definition.
class MasterMissionRepository final
    : public MasterRepositoryBase<MasterMissionEntity, MasterMissionRepository> {
public:
    // Supplies FindAllByCategoryId, on which the five lists below depend.
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_MISSION_COLUMNS)

    static std::optional<RowList> FindAllNormalMission();
    // No date test is added; startDate and endDate are left to the caller.
    static std::optional<RowList> FindAllMonthlyMission();
    static std::optional<RowList> FindAllAchievementMission();
    static std::optional<RowList> FindAllSymbolMission();
    static std::optional<RowList> FindAllEventMission();
};

}  // namespace Tarvik
