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
    switch (achievementTypeId) {
        case MissionAchievementType::QuestStageClearCount:
        case MissionAchievementType::GetCharacter:
        case MissionAchievementType::CharacterSortieCount:
        case MissionAchievementType::CharacterCategorySortieCount:
        case MissionAchievementType::EnemyDeathCount:
        case MissionAchievementType::StageClearCountByStageId:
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

std::optional<MasterMissionRepository::RowList> OfCategory(MissionCategoryType type) {
    return MasterMissionRepository::FindAllByCategoryId(type);
}

std::optional<MasterMissionRepository::CellList> CellsOfCategory(MissionCategoryType type) {
    auto rows = OfCategory(type);
    if (!rows) return std::nullopt;
    MasterMissionRepository::CellList cells;
    cells.reserve(rows->size());
    for (auto& row : *rows) cells.emplace_back(row);
    return cells;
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

std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::FindAllNormalMissionToCellInfo() {
    CellList cells;
    for (auto& row : UserMissionRepository::EntityList()) {
        auto master = FindById(row->MissionId());
        if (master && master->CategoryId() == MissionCategoryType::Normal)
            cells.emplace_back(master);
    }
    if (cells.empty()) return std::nullopt;
    return cells;
}
std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::FindAllMonthlyMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Monthly);
}
std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::FindAllAchievementMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Achieve);
}
std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::FindAllSymbolMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Symbol);
}
std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::FindAllEventMissionToCellInfo() {
    return CellsOfCategory(MissionCategoryType::Event);
}

std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::GetMissionListByMissionCategoryType(MissionCategoryType type) {
    switch (type) {
        case MissionCategoryType::Normal:
            return FindAllNormalMissionToCellInfo();
        case MissionCategoryType::Monthly:
        case MissionCategoryType::Achieve:
        case MissionCategoryType::Symbol:
        case MissionCategoryType::Event:
            return CellsOfCategory(type);
    }
    return CellList{};
}

MasterMissionRepository::CellList MasterMissionRepository::FindAllMissionToCellInfo() {
    CellList all;
    for (auto type :
         {MissionCategoryType::Normal, MissionCategoryType::Monthly, MissionCategoryType::Achieve,
          MissionCategoryType::Symbol, MissionCategoryType::Event}) {
        auto cells = GetMissionListByMissionCategoryType(type);
        if (cells) all.insert(all.end(), cells->begin(), cells->end());
    }
    return all;
}

std::optional<MasterMissionRepository::CellList>
MasterMissionRepository::GetReceivableMissionList() {
    auto all = FindAllMissionToCellInfo();
    if (all.empty()) return std::nullopt;
    CellList kept;
    for (auto& cell : all) {
        if (cell.IsUserMissionReceived() || !cell.IsShow()) continue;
        if (cell.IsUserMissionCleard() || cell.IsMaxFillAmount()) kept.push_back(cell);
    }
    return kept;
}

bool MasterMissionRepository::ExistReceivableMission() {
    auto list = GetReceivableMissionList();
    return list && !list->empty();
}

}  // namespace Tarvik
