#include "game/data/user/UserMissionRepository.h"

#include <algorithm>

namespace Tarvik {

UserMissionRepository::RowList UserMissionRepository::FindAllNotReceivedAndCleared() {
    RowList out;
    for (auto& row : EntityList())
        if (row->IsRewardWaiting()) out.push_back(row);
    return out;
}

bool UserMissionRepository::HasNewBatch() {
    auto& rows = EntityList();
    return std::any_of(rows.begin(), rows.end(), [](auto& row) { return row->IsRewardWaiting(); });
}

}  // namespace Tarvik
