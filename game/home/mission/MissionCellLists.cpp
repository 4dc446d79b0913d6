/*
 * Builds lists of mission cells by joining mission master rows with the player's mission rows.
 * Normal missions start from the player's rows, while the other four categories start from the
 * master table and so list missions the player has no row for. The receivable list is a filter
 * over the combined list, which in turn is put together from the per-category lists. Nothing is
 * kept between calls: a call builds new cells, and these look up the player's rows at that moment.
 */
#include "game/home/mission/MissionCellLists.h"

#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserMissionRepository.h"

namespace Tarvik {

namespace {

// A null from the repository is passed on as null, so callers can tell it from a list.
std::optional<MissionCellLists::CellList> CellsOfCategory(MissionCategoryType type) {
    auto rows = MasterMissionRepository::FindAllByCategoryId(type);
    if (!rows) return std::nullopt;
    MissionCellLists::CellList cells;
    cells.reserve(rows->size());
    for (auto& row : *rows) cells.emplace_back(row);
    return cells;
}

}  // namespace

std::optional<MissionCellLists::CellList> MissionCellLists::FindAllNormalMissionToCellInfo() {
    CellList cells;
    // A player row whose master row is not found, or belongs to another category, is dropped.
    for (auto& row : UserMissionRepository::EntityList()) {
        auto master = MasterMissionRepository::FindById(row->MissionId());
        if (master && master->CategoryId() == MissionCategoryType::Normal)
            cells.emplace_back(master);
    }
    if (cells.empty()) return std::nullopt;
    return cells;
}
std::optional<MissionCellLists::CellList> MissionCellLists::FindAllMonthlyMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Monthly);
}
std::optional<MissionCellLists::CellList> MissionCellLists::FindAllAchievementMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Achieve);
}
std::optional<MissionCellLists::CellList> MissionCellLists::FindAllSymbolMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Symbol);
}
std::optional<MissionCellLists::CellList> MissionCellLists::FindAllEventMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Event);
}

std::optional<MissionCellLists::CellList> MissionCellLists::GetMissionListByMissionCategoryType(
    MissionCategoryType type) {
    switch (type) {
        case MissionCategoryType::Normal:
            return FindAllNormalMissionToCellInfo();
        case MissionCategoryType::Monthly:
        case MissionCategoryType::Achieve:
        case MissionCategoryType::Symbol:
        case MissionCategoryType::Event:
            return CellsOfCategory(type);
    }
    // Reached by a value outside the five cases; the result holds an empty list, so testing it for
    // null does not catch this.
    return CellList{};
}

MissionCellLists::CellList MissionCellLists::FindAllMissionToCellInfo() {
    CellList all;
    // The order of this list is the order of the combined cells; a category that comes back null
    // adds nothing.
    for (auto type :
         {MissionCategoryType::Normal, MissionCategoryType::Monthly, MissionCategoryType::Achieve,
          MissionCategoryType::Symbol, MissionCategoryType::Event}) {
        auto cells = GetMissionListByMissionCategoryType(type);
        if (cells) all.insert(all.end(), cells->begin(), cells->end());
    }
    return all;
}

std::optional<MissionCellLists::CellList> MissionCellLists::GetReceivableMissionList() {
    auto all = FindAllMissionToCellInfo();
    if (all.empty()) return std::nullopt;
    CellList kept;
    for (auto& cell : all) {
        if (cell.IsUserMissionReceived() || !cell.IsShow()) continue;
        // A full count is enough, even before the player's row says cleared: progress 5 of 5 with
        // no row is kept, as no row also means not received.
        if (cell.IsUserMissionCleard() || cell.IsMaxFillAmount()) kept.push_back(cell);
    }
    return kept;
}

bool MissionCellLists::ExistReceivableMission() {
    auto list = GetReceivableMissionList();
    // The list can be present yet empty, when missions exist but none passes the filter, so both
    // tests are needed.
    return list && !list->empty();
}

}  // namespace Tarvik
