/*
 * Turns a master mission and the player's record of it into what a list cell shows: progress text,
 * fill amount, visibility and whether the reward can be taken. GetCurrentMissionProgress is the
 * base: it picks a counter by achievement type, and the text and the fill amount both set it
 * against the required clear count. The user record is looked up once at construction, while the
 * counters are read from the repositories whenever progress is computed. A null master mission
 * gives zero progress and a hidden cell.
 */
#include "game/home/MissionListCellData.h"

#include <algorithm>

#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterAlbumRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/data/user/UserStageRepository.h"

namespace Tarvik {

namespace {

// Makes a full pass over the table on each call; nothing is cached.
template <class Repository, class Predicate>
std::int32_t CountRows(Predicate predicate) {
    std::int32_t count = 0;
    for (auto& row : Repository::EntityList())
        if (predicate(*row)) ++count;
    return count;
}

// A record that does not exist yet counts as 0 progress.
template <class Row, class Read>
std::int32_t ValueOr0(const std::shared_ptr<Row>& row, Read read) {
    return row ? static_cast<std::int32_t>(read(*row)) : 0;
}

}  // namespace

MissionListCellData::MissionListCellData(std::shared_ptr<MasterMissionEntity> masterMission)
    : masterMission_(std::move(masterMission)) {
    // Reads the member, as the parameter has been moved from. Without a user record userMission_
    // is null, which counts as neither cleared nor received.
    if (masterMission_) userMission_ = UserMissionRepository::FindByMissionId(masterMission_->Id());
}

std::int32_t MissionListCellData::GetCurrentMissionProgress() const {
    if (!masterMission_) return 0;
    const auto& m = *masterMission_;
    // What option1 identifies depends on the type: a quest, character, character category, enemy
    // or stage.
    auto option1 = m.Option1();
    auto missionId = m.Id();
    switch (m.AchievementTypeId()) {
        case MissionAchievementType::UserRank: {
            auto user = UserBasicInfoRepository::GetCurrentUser();
            return user ? user->Rank() : 0;
        }
        // No counter is read here: the required count itself is returned, so progress equals the
        // target.
        case MissionAchievementType::ClearTutorial:
            return m.RequiredMissionClearCount();
        case MissionAchievementType::StageClearTotalCount:
            return ValueOr0(UserMissionRecordQuestRepository::FindByMissionId(missionId),
                            [](auto& r) { return r.ClearNum(); });
        case MissionAchievementType::QuestStageClearCount:
            return ValueOr0(UserMissionRecordQuestRepository::FindByQuestId(option1),
                            [](auto& r) { return r.ClearNum(); });
        case MissionAchievementType::GetCharacter:
            // All or nothing: with a required count of 1, a group row for the character gives 1,
            // no row gives 0.
            return UserCharacterGroupRepository::FindByCharacterId(option1)
                       ? m.RequiredMissionClearCount()
                       : 0;
        case MissionAchievementType::CharacterLibraryCount:
            return CountRows<UserCharacterAlbumRepository>([](const auto& album) {
                // An album row whose character is not in the master data is not counted.
                auto character = MasterCharacterRepository::FindById(album.CharacterId());
                return character && character->IsUnit();
            });
        case MissionAchievementType::FamiliarLibraryCount:
            return CountRows<UserCharacterAlbumRepository>([](const auto& album) {
                auto character = MasterCharacterRepository::FindById(album.CharacterId());
                return character && (character->IsFamiliar() || character->IsArtifact());
            });
        case MissionAchievementType::EnemyLibraryCount:
            return UserEnemyAlbumRepository::Count();
        case MissionAchievementType::ScenarioLibraryCount:
            return ValueOr0(UserMissionRecordCommonRepository::FindByMissionId(missionId),
                            [](auto& r) {
                                // Adds four album counts of one record, so 3 enemies, 5 units, 2
                                // familiars and 4 scenarios give 14.
                                return r.EnemyAlbumNum() + r.UnitAlbumNum() + r.FamiliarAlbumNum() +
                                       r.ScenarioAlbumNum();
                            });
        case MissionAchievementType::CharacterSortieCount:
            return ValueOr0(UserMissionRecordCharacterRepository::FindByCharacterId(
                                static_cast<std::int64_t>(option1)),
                            [](auto& r) { return r.SortieNum(); });
        case MissionAchievementType::CharacterCategorySortieCount:
            return ValueOr0(
                UserMissionRecordCharacterCategoryRepository::FindByCharacterCategoryId(option1),
                [](auto& r) { return r.SortieNum(); });
        case MissionAchievementType::EnemyDeathCount:
            return ValueOr0(UserMissionRecordEnemyRepository::FindByEnemyId(option1),
                            [](auto& r) { return r.CrushNum(); });
        case MissionAchievementType::ArenaPlayCount:
            return ValueOr0(UserMissionRecordCommonRepository::FindByMissionId(missionId),
                            [](auto& r) { return r.ArenaPlayNum(); });
        case MissionAchievementType::ArenaVictoryCount:
            return ValueOr0(UserMissionRecordCommonRepository::FindByMissionId(missionId),
                            [](auto& r) { return r.ArenaWinNum(); });
        case MissionAchievementType::StageClearCountByStageId:
            return ValueOr0(UserMissionRecordStageRepository::FindByStageId(option1),
                            [](auto& r) { return r.ClearNum(); });
        default:
            return 0;
    }
}

std::string MissionListCellData::GetMissionProgressToString() const {
    auto target = masterMission_ ? masterMission_->RequiredMissionClearCount() : 0;
    // Capped for display: 12 clears of a required 10 read "10 / 10".
    auto progress = std::min(GetCurrentMissionProgress(), target);
    return std::to_string(progress) + " / " + std::to_string(target);
}

float MissionListCellData::GetMissionFillAmount() {
    // A negative value marks the amount as not computed yet. Once computed it is kept, so later
    // progress reaches the text but not this amount.
    if (missionFillAmount_ >= 0.0f) return missionFillAmount_;
    auto target = masterMission_ ? masterMission_->RequiredMissionClearCount() : 0;
    // A target of 0, also the case without a master mission, gives 0 and avoids the division.
    missionFillAmount_ =
        target > 0 ? static_cast<float>(GetCurrentMissionProgress()) / static_cast<float>(target)
                   : 0.0f;
    return missionFillAmount_;
}

bool MissionListCellData::IsUserMissionCleard() const {
    return userMission_ && userMission_->IsClear();
}

bool MissionListCellData::IsUserMissionReceived() const {
    return userMission_ && userMission_->IsReceived();
}

// Up to two conditions, and both must hold; an id of 0 means there is no such condition. A
// required mission has to be cleared, but its reward need not have been received.
bool MissionListCellData::IsShow() const {
    if (!masterMission_) return false;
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

// A received mission is ruled out at once. Otherwise a cleared record or a full amount is enough,
// so the reward does not depend on the record alone.
bool MissionListCellData::IsReceivable() {
    return !IsUserMissionReceived() && (IsUserMissionCleard() || IsMaxFillAmount());
}

}  // namespace Tarvik
