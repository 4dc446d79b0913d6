/*
 * Words a stage goal for the player, loads its reward icon and gathers the goals of a chapter. The
 * mission type decides both the wording and how option is read. The chapter search goes through
 * the stages, since a mission row holds a stage id but no chapter id.
 */
#include "game/data/master/MasterChallengeMissionEntity.h"

#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterRewardReference.h"
#include "game/data/master/MasterStageRepository.h"

namespace Tarvik {

std::string MasterChallengeMissionEntity::ToContentsString() const {
    switch (challengeMissionType) {
        case ChallengeMissionType::FirstTimeClear:
            return "初回クリア";
        case ChallengeMissionType::TimeLimit: {
            // Only the minutes and seconds components of the duration are shown.
            std::int64_t minutes = option / 60000 % 60;
            // option is in milliseconds here: 90500 gives 1 minute and 30 seconds, shown as 01:30.
            std::int64_t seconds = option / 1000 % 60;
            return MasterAssets::Padded(minutes, 2) + ":" + MasterAssets::Padded(seconds, 2) +
                   "以内にクリア";
        }
        case ChallengeMissionType::BaseHealthSave:
            // For this type option is a percentage and goes into the text as it stands.
            return "門の体力を" + std::to_string(option) + "%以上残してクリア";
    }
    return {};
}

std::shared_ptr<engine::Texture2D> MasterChallengeMissionEntity::LoadRewardIconSprite(
    AssetBundleCategoryType category) const {
    return MasterRewardReference::Icon(relationId, relationMasterId, category);
}

MasterChallengeMissionRepository::RowList MasterChallengeMissionRepository::FindAllByChpaterId(
    std::int64_t chapterId) {
    RowList out;
    auto stages = MasterStageRepository::FindAllByChapterId(chapterId);
    // A chapter without stages gives an empty list, not a null one.
    if (!stages) return out;
    for (auto& stage : *stages)
        if (auto missions = FindAllByStageId(stage->Id()))
            out.insert(out.end(), missions->begin(), missions->end());
    return out;
}

}  // namespace Tarvik
