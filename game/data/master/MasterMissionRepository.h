// The master table of Mission rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterMissionEntity.h"
#include "game/data/master/MasterRepositoryBase.h"
#include "game/home/MissionListCellData.h"

#include <optional>
#include <vector>

namespace Tarvik {

class MasterMissionRepository final
    : public MasterRepositoryBase<MasterMissionEntity, MasterMissionRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_MISSION_COLUMNS)

    using CellList = std::vector<MissionListCellData>;

    static std::optional<RowList> FindAllNormalMission();
    static std::optional<RowList> FindAllMonthlyMission();
    static std::optional<RowList> FindAllAchievementMission();
    static std::optional<RowList> FindAllSymbolMission();
    static std::optional<RowList> FindAllEventMission();

    // The player's normal missions, in the player's table order; null when there is none.
    static std::optional<CellList> FindAllNormalMissionToCellInfo();
    // One cell per master row of the category, in table order; null when there is none.
    static std::optional<CellList> FindAllMonthlyMissionToCellInfo();
    static std::optional<CellList> FindAllAchievementMissionToCellInfo();
    static std::optional<CellList> FindAllSymbolMissionToCellInfo();
    static std::optional<CellList> FindAllEventMissionToCellInfo();
    // The list of that category; a value outside the categories gives an empty list.
    static std::optional<CellList> GetMissionListByMissionCategoryType(MissionCategoryType type);
    // The five categories' cells one after another; never null.
    static CellList FindAllMissionToCellInfo();
    // The cells whose reward can be taken now; null when there is no mission at all.
    static std::optional<CellList> GetReceivableMissionList();
    static bool ExistReceivableMission();
};

}  // namespace Tarvik
