/*
 * Answers what a mission list needs to know about one mission, from the master row and the
 * player's row found at construction. Progress is counted anew on each call, while the fill amount
 * is kept after its first computation, so a cell that has to show later progress must be built
 * again. The claim state combines the player's row with the fill amount, and visibility depends on
 * prerequisites that are looked up at each call. A null master row is allowed and gives empty
 * texts, zero progress and a hidden cell.
 */
#include "game/home/mission/MissionListCellData.h"

#include <algorithm>

#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserStageRepository.h"
#include "game/home/mission/MissionProgressCounters.h"

namespace Tarvik {

MissionListCellData::MissionListCellData(std::shared_ptr<MasterMissionEntity> masterMission)
    : masterMission_(std::move(masterMission)) {
    // Reads the member, not the parameter, which has been moved from by now. A null master row
    // leaves the player's row null as well.
    if (masterMission_) userMission_ = UserMissionRepository::FindByMissionId(masterMission_->Id());
}

std::string MissionListCellData::GetMissionTitle() const {
    return masterMission_ ? masterMission_->Name().value_or("") : std::string();
}
std::string MissionListCellData::GetMissionDescriptin() const {
    return masterMission_ ? masterMission_->Description().value_or("") : std::string();
}
std::string MissionListCellData::GetRewardName() const {
    return masterMission_ ? masterMission_->RewardToString() : std::string();
}
// The path is built from the reward's type and id: an item with id 12 gives "Icon/item_12".
std::string MissionListCellData::GetMissionIcon() const {
    if (!masterMission_) return {};
    const auto id = std::to_string(masterMission_->RelationMasterId());
    switch (masterMission_->RelationTypeId()) {
        case RelationType::Item:
            return "Icon/item_" + id;
        case RelationType::Character:
            return "Icon/chara_" + id;
        default:
            return {};
    }
}
std::int32_t MissionListCellData::GetMissionPriority() const {
    return masterMission_ ? masterMission_->Priority() : 0;
}
bool MissionListCellData::IsShowChangeButton() const {
    return masterMission_ && masterMission_->CategoryId() == MissionCategoryType::Normal;
}

// Picks the counter by achievement type, passing the mission id or Option1 depending on what the
// counter is keyed by. Types without a case count 0.
std::int32_t MissionListCellData::GetCurrentMissionProgress() const {
    if (!masterMission_) return 0;
    using C = MissionProgressCounters;
    const auto& m = *masterMission_;
    const auto option1 = m.Option1();
    const auto missionId = m.Id();
    switch (m.AchievementTypeId()) {
        case MissionAchievementType::UserRank:
            return C::UserRank();
        case MissionAchievementType::ClearTutorial:
            // Returning the target itself makes the mission full whatever its required count is.
            return m.RequiredMissionClearCount();
        case MissionAchievementType::StageClearTotalCount:
            return C::QuestClearByMission(missionId);
        case MissionAchievementType::QuestStageClearCount:
            return C::QuestClearByQuest(option1);
        case MissionAchievementType::GetCharacter:
            // Owning the character is a yes or no, so it is stretched to the target: with a
            // required count of 3 the progress is 3 or 0, never between.
            return C::OwnsCharacter(option1) ? m.RequiredMissionClearCount() : 0;
        case MissionAchievementType::CharacterLibraryCount:
            // The three album counts below take no mission id, so missions of the same type share
            // one figure, whereas ScenarioLibraryCount is summed per mission.
            return C::UnitAlbumCount();
        case MissionAchievementType::FamiliarLibraryCount:
            return C::FamiliarAndArtifactAlbumCount();
        case MissionAchievementType::EnemyLibraryCount:
            return C::EnemyAlbumCount();
        case MissionAchievementType::ScenarioLibraryCount:
            return C::AlbumSum(missionId);
        case MissionAchievementType::CharacterSortieCount:
            return C::CharacterSortie(static_cast<std::int64_t>(option1));
        case MissionAchievementType::CharacterCategorySortieCount:
            return C::CharacterCategorySortie(option1);
        case MissionAchievementType::EnemyDeathCount:
            return C::EnemyCrush(option1);
        case MissionAchievementType::ArenaPlayCount:
            return C::ArenaPlay(missionId);
        case MissionAchievementType::ArenaVictoryCount:
            return C::ArenaWin(missionId);
        case MissionAchievementType::StageClearCountByStageId:
            return C::StageClear(option1);
        default:
            return 0;
    }
}

std::string MissionListCellData::GetMissionProgressToString() const {
    auto target = masterMission_ ? masterMission_->RequiredMissionClearCount() : 0;
    // Capped for display only: progress 12 with target 10 reads "10 / 10". Without a master row
    // the text is "0 / 0".
    auto progress = std::min(GetCurrentMissionProgress(), target);
    return std::to_string(progress) + " / " + std::to_string(target);
}

float MissionListCellData::GetMissionFillAmount() {
    // The field starts at -1, so a negative value means not computed yet. The result is not
    // capped, and 12 of 10 gives 1.2; code that draws it has to limit it.
    if (missionFillAmount_ >= 0.0f) return missionFillAmount_;
    auto target = masterMission_ ? masterMission_->RequiredMissionClearCount() : 0;
    // Nothing to count towards is full: a quotient over 0 would be infinite or not a number.
    missionFillAmount_ =
        target > 0 ? static_cast<float>(GetCurrentMissionProgress()) / static_cast<float>(target)
                   : 1.0f;
    return missionFillAmount_;
}

// Without a player row the mission counts as neither cleared nor received.
bool MissionListCellData::IsUserMissionCleard() const {
    return userMission_ && userMission_->IsClear();
}

bool MissionListCellData::IsUserMissionReceived() const {
    return userMission_ && userMission_->IsReceived();
}

bool MissionListCellData::IsShow() const {
    if (!masterMission_) return false;
    // An id of 0 means no prerequisite and skips the lookup. When a stage and a mission are both
    // set, both must be cleared.
    if (auto stageId = masterMission_->RequiredStageId(); stageId != 0) {
        auto stage = UserStageRepository::FindByStageId(stageId);
        if (!stage || !stage->IsCleared()) return false;
    }
    if (auto missionId = masterMission_->RequiredMissionId(); missionId != 0) {
        auto mission = UserMissionRepository::FindByMissionId(missionId);
        if (!mission || !mission->IsClear()) return false;
    }
    return true;
}

// Does not look at IsShow, so a hidden mission can still answer true; GetReceivableMissionList
// tests visibility separately. Not const, because the fill test may store the fill amount.
bool MissionListCellData::IsReceivable() {
    return !IsUserMissionReceived() && (IsUserMissionCleard() || IsMaxFillAmount());
}

}  // namespace Tarvik
