/*
 * Derives what a stage row does not store: its gate positions, background asset, chapter and
 * number within the chapter. Two MasterStageRepository queries are defined here as well. Like
 * StageNumber, they start from FindAllByChapterId and treat a null result as a chapter without
 * stages.
 */
#include "game/data/master/MasterStageEntity.h"

#include <algorithm>
#include <vector>

#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

engine::Vector3 MasterStageEntity::GateDistance(BattleGateType type) const {
    // Single precision, by 0.01 first and by 0.5 next.
    float half = static_cast<float>(distance) * 0.01f * 0.5f;
    // A distance of 1000 gives a half of about 5, so the gates stand near x = -5 and x = 5,
    // centred on the origin.
    return {type == BattleGateType::PlayerBase ? -half : half, 0.0f, 0.0f};
}

std::string MasterStageEntity::BattleBackgroundAssetName() const {
    return "btl_bg_stage_" + MasterAssets::Padded(backgroundImageId, 2);
}

engine::Ref<engine::LayoutAsset> MasterStageEntity::LoadBattleBackgroundTemplate() const {
    if (!battleBackground_) {
        // The open bundle keeps the template alive; once it is released the Ref reads null
        // and the next call loads it again.
        auto asset =
            MasterAssets::Load<engine::LayoutAsset>(BattleBackgroundAssetName(), std::string());
        battleBackground_ = asset.get();
    }
    return battleBackground_;
}

std::shared_ptr<MasterChapterEntity> MasterStageEntity::MasterChapter() const {
    return MasterChapterRepository::FindById(chapterId);
}

std::int64_t MasterStageEntity::StageNumber() const {
    auto stages = MasterStageRepository::FindAllByChapterId(chapterId);
    if (!stages) return 0;
    std::vector<std::int64_t> ids;
    for (auto& stage : *stages) ids.push_back(stage->Id());
    std::sort(ids.begin(), ids.end());
    auto it = std::find(ids.begin(), ids.end(), id);
    // With chapter ids 30, 10 and 20, the row with id 20 gets 2. An id missing from the list gives
    // 0, which is never a real position.
    return it == ids.end() ? 0 : (it - ids.begin()) + 1;
}

MasterStageRepository::RowList MasterStageRepository::FindAllRelesedStageByChapterId(
    std::int64_t chapterId) {
    RowList out;
    auto stages = FindAllByChapterId(chapterId);
    if (!stages) return out;
    // Kept stages stay in the order FindAllByChapterId returned them.
    for (auto& stage : *stages)
        if (UserStageRepository::IsReleased(stage->ReleaseStageId())) out.push_back(stage);
    return out;
}

std::int32_t MasterStageRepository::GetAllChallengeCountByChapterId(std::int64_t chapterId) {
    auto stages = FindAllByChapterId(chapterId);
    if (!stages) return 0;
    std::int32_t count = 0;
    // Stages with 3 missions, none and 2 add up to 5; a null lookup adds nothing.
    for (auto& stage : *stages)
        if (auto missions = MasterChallengeMissionRepository::FindAllByStageId(stage->Id()))
            count += static_cast<std::int32_t>(missions->size());
    return count;
}

}  // namespace Tarvik
