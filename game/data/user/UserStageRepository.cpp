#include "game/data/user/UserStageRepository.h"

#include <memory>

#include "engine/json/JsonValue.h"

namespace Tarvik {

namespace {
// The setters' values for the whole run of this runtime's table.
engine::JsonDict& PendingValues() {
    return UserBattleStartHistoryRepository::Values();
}

void ApplyPending() {
    auto& values = PendingValues();
    UserBattleStartHistoryRepository::UpdateBy(
        &values, [](const UserBattleStartHistoryEntity& row) { return row.Id() == 0; });
}
}  // namespace

engine::JsonDict& UserBattleStartHistoryRepository::Values() {
    return Get().values_;
}

void UserBattleStartHistoryRepository::SetStageId(std::int32_t stageId) {
    engine::AssertMainThread("SetStageId");
    PendingValues().Set("stageId", engine::JsonValue(std::int64_t{stageId}));
    ApplyPending();
}

void UserBattleStartHistoryRepository::SetSlot(const std::vector<std::int32_t>& characterIdList) {
    engine::AssertMainThread("SetSlot");
    auto& values = PendingValues();
    for (std::size_t i = 0; i < characterIdList.size() && i < 11; ++i)
        values.Set("slot" + std::to_string(i + 1),
                   engine::JsonValue(std::int64_t{characterIdList[i]}));
    ApplyPending();
}

}  // namespace Tarvik
