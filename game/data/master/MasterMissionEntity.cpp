/*
 * Derives a mission's reward text, reward icon and target count from its columns, and reads the
 * mission table by category. The reward is a relation type and a master id, which
 * MasterRewardReference resolves for both the text and the icon. The achievement type decides
 * which option column holds the target count. The repository's five category lists share one
 * helper over the category finder.
 */
#include "game/data/master/MasterMissionEntity.h"

#include "framework/ext/ExString.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/master/MasterRewardReference.h"
#include "game/data/user/UserMissionRepository.h"

namespace Tarvik {

std::string MasterMissionEntity::RewardToString() const {
    return Vornex::ExString::Format(
        "{0} × {1}", MasterRewardReference::NameWithScenario(relationTypeId, relationMasterId),
        std::to_string(rewardQuantity));
}

std::int32_t MasterMissionEntity::RequiredMissionClearCount() const {
    // There is no default branch: a type in neither group falls past the switch to 0, so a new
    // achievement type must join one of them to get a target.
    switch (achievementTypeId) {
        case MissionAchievementType::QuestStageClearCount:
        case MissionAchievementType::GetCharacter:
        case MissionAchievementType::CharacterSortieCount:
        case MissionAchievementType::CharacterCategorySortieCount:
        case MissionAchievementType::EnemyDeathCount:
        case MissionAchievementType::StageClearCountByStageId:
            // With option1 7 and option2 3 the target is 3; option1 is not read for these types.
            return option2;
        case MissionAchievementType::UserRank:
        case MissionAchievementType::ClearTutorial:
        case MissionAchievementType::StageClearTotalCount:
        case MissionAchievementType::CharacterLibraryCount:
        case MissionAchievementType::FamiliarLibraryCount:
        case MissionAchievementType::EnemyLibraryCount:
        case MissionAchievementType::ScenarioLibraryCount:
        case MissionAchievementType::ArenaRanking:
        case MissionAchievementType::ArenaPlayCount:
        case MissionAchievementType::ArenaVictoryCount:
        case MissionAchievementType::MultiPlayCount:
            // Here option1 is itself the target: a UserRank mission with option1 20 returns 20,
            // whatever option2 holds.
            return option1;
    }
    return 0;
}

std::shared_ptr<engine::Texture2D> MasterMissionEntity::LoadMissionIcon() const {
    return MasterRewardReference::Icon(relationTypeId, relationMasterId,
                                       AssetBundleCategoryType::Mission);
}

// ---- the repository ----

namespace {

// The finder's result is handed on unchanged, null included, with no test of dates or
// prerequisites added.
std::optional<MasterMissionRepository::RowList> OfCategory(MissionCategoryType type) {
    return MasterMissionRepository::FindAllByCategoryId(type);
}

}  // namespace

std::optional<MasterMissionRepository::RowList> MasterMissionRepository::FindAllNormalMission() {
    return OfCategory(MissionCategoryType::Normal);
}
std::optional<MasterMissionRepository::RowList> MasterMissionRepository::FindAllMonthlyMission() {
    return OfCategory(MissionCategoryType::Monthly);
}
std::optional<MasterMissionRepository::RowList>
MasterMissionRepository::FindAllAchievementMission() {
    return OfCategory(MissionCategoryType::Achieve);
}
std::optional<MasterMissionRepository::RowList> MasterMissionRepository::FindAllSymbolMission() {
    return OfCategory(MissionCategoryType::Symbol);
}
std::optional<MasterMissionRepository::RowList> MasterMissionRepository::FindAllEventMission() {
    return OfCategory(MissionCategoryType::Event);
}

}  // namespace Tarvik
