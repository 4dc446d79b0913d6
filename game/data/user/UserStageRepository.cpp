/*
 * Lists the stages and chapters open to the user by matching master rows against the user's
 * cleared stages, and keeps the provisional battle start row. The two setters share one dictionary
 * owned by the table object: each puts in its own keys, then hands the whole dictionary to the row
 * update.
 */
#include "game/data/user/UserStageRepository.h"

#include <memory>

#include "engine/json/JsonValue.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterStageRepository.h"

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

std::shared_ptr<MasterStageEntity> UserStageEntity::MasterStage() const {
    return MasterStageRepository::FindById(stageId);
}

std::optional<std::vector<std::shared_ptr<MasterStageEntity>>> UserStageRepository::ReleasedStages(
    std::int32_t chapterId) {
    auto stages = MasterStageRepository::FindAllByChapterId(std::int64_t{chapterId});
    if (!stages) return std::nullopt;
    std::vector<std::shared_ptr<MasterStageEntity>> out;
    // ReleaseStageId names the stage that must be cleared first, so a stage is listed by the
    // progress on that one, not on itself.
    for (auto& stage : *stages)
        if (IsReleased(stage->ReleaseStageId())) out.push_back(stage);
    return out;
}

std::vector<std::shared_ptr<MasterChapterEntity>> UserStageRepository::FindAllReleasedChapter(
    QuestType questType) {
    std::vector<std::shared_ptr<MasterChapterEntity>> out;
    auto chapters = MasterChapterRepository::FindAllByQuestTypeId(questType);
    if (!chapters) return out;
    for (auto& chapter : *chapters)
        if (IsReleased(chapter->ReleaseStageId())) out.push_back(chapter);
    return out;
}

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
    // The first id goes to slot1 and the eleventh to slot11. Keys from an earlier call stay: ids
    // 1, 2, 3 followed by 4, 5 leave slot1 = 4, slot2 = 5 and slot3 = 3.
    for (std::size_t i = 0; i < characterIdList.size() && i < 11; ++i)
        values.Set("slot" + std::to_string(i + 1),
                   engine::JsonValue(std::int64_t{characterIdList[i]}));
    ApplyPending();
}

}  // namespace Tarvik
