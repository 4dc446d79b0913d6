// The mission screen's cell lists, built from the mission master rows and the player's missions.
#pragma once

#include <optional>
#include <vector>

#include "game/home/mission/MissionListCellData.h"
#include "game/shell/core/enums/MissionCategoryType.h"

namespace Tarvik {

class MissionCellLists {
public:
    MissionCellLists() = delete;
    using CellList = std::vector<MissionListCellData>;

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
