/*
 * Answers questions about the player's mission rows that need more than one column. Category
 * queries go from each row through MasterMission() to its master row, while the reward queries
 * rely on the row's own IsRewardWaiting(). Nothing is cached, so each call scans the table as it
 * stands.
 */
#include "game/data/user/UserMissionRepository.h"

#include <algorithm>

#include "game/data/master/MasterMissionRepository.h"

namespace Tarvik {

std::shared_ptr<MasterMissionEntity> UserMissionEntity::MasterMission() const {
    return MasterMissionRepository::FindById(missionId);
}

std::optional<UserMissionRepository::RowList> UserMissionRepository::FindAllByMasterCategory(
    MissionCategoryType category) {
    return FindAllBy([category](const UserMissionEntity& row) {
        // The lookup can give null, so it is tested before CategoryId() is read; without the test
        // one orphaned row would crash the whole query.
        auto master = row.MasterMission();
        return master && master->CategoryId() == category;
    });
}

UserMissionRepository::RowList UserMissionRepository::FindAllNotReceivedAndCleared() {
    RowList out;
    for (auto& row : EntityList())
        if (row->IsRewardWaiting()) out.push_back(row);
    return out;
}

// Uses the same test as FindAllNotReceivedAndCleared(), so it is true exactly when that list would
// have a row. It stops at the first match and builds no list; an empty table gives false.
bool UserMissionRepository::HasNewBatch() {
    auto& rows = EntityList();
    return std::any_of(rows.begin(), rows.end(), [](auto& row) { return row->IsRewardWaiting(); });
}

}  // namespace Tarvik
