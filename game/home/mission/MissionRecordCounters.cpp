/*
 * Reads mission progress from the record tables. Each counter finds one row by its key and hands
 * it to ValueOr0 with a small reader that picks the number, so the case of a missing row is
 * handled in one place.
 */
#include "game/data/user/UserMissionRepository.h"
#include "game/home/mission/MissionProgressCounters.h"

namespace Tarvik {

namespace {
// The row type is deduced from the finder's result, so one helper serves the different record
// tables. The reference may bind to a temporary, which lives until the call has returned.
template <class Row, class Read>
std::int32_t ValueOr0(const std::shared_ptr<Row>& row, Read read) {
    // The reader runs only on an existing row and needs no null test of its own. A wider number is
    // narrowed to 32 bits here.
    return row ? static_cast<std::int32_t>(read(*row)) : 0;
}
}  // namespace

std::int32_t MissionProgressCounters::QuestClearByMission(std::int64_t missionId) {
    return ValueOr0(UserMissionRecordQuestRepository::FindByMissionId(missionId),
                    [](auto& r) { return r.ClearNum(); });
}
// Same table as QuestClearByMission, but looked up by quest instead of by mission.
std::int32_t MissionProgressCounters::QuestClearByQuest(std::int32_t questId) {
    return ValueOr0(UserMissionRecordQuestRepository::FindByQuestId(questId),
                    [](auto& r) { return r.ClearNum(); });
}
std::int32_t MissionProgressCounters::CharacterSortie(std::int64_t characterId) {
    return ValueOr0(UserMissionRecordCharacterRepository::FindByCharacterId(characterId),
                    [](auto& r) { return r.SortieNum(); });
}
std::int32_t MissionProgressCounters::CharacterCategorySortie(std::int32_t characterCategoryId) {
    return ValueOr0(UserMissionRecordCharacterCategoryRepository::FindByCharacterCategoryId(
                        characterCategoryId),
                    [](auto& r) { return r.SortieNum(); });
}
std::int32_t MissionProgressCounters::EnemyCrush(std::int32_t enemyId) {
    return ValueOr0(UserMissionRecordEnemyRepository::FindByEnemyId(enemyId),
                    [](auto& r) { return r.CrushNum(); });
}
std::int32_t MissionProgressCounters::StageClear(std::int32_t stageId) {
    return ValueOr0(UserMissionRecordStageRepository::FindByStageId(stageId),
                    [](auto& r) { return r.ClearNum(); });
}
std::int32_t MissionProgressCounters::AlbumSum(std::int64_t missionId) {
    return ValueOr0(UserMissionRecordCommonRepository::FindByMissionId(missionId), [](auto& r) {
        // The four album counts are added before the narrowing: 3 enemies, 2 units, 1 familiar and
        // 4 scenarios give 10.
        return r.EnemyAlbumNum() + r.UnitAlbumNum() + r.FamiliarAlbumNum() + r.ScenarioAlbumNum();
    });
}
std::int32_t MissionProgressCounters::ArenaPlay(std::int64_t missionId) {
    return ValueOr0(UserMissionRecordCommonRepository::FindByMissionId(missionId),
                    [](auto& r) { return r.ArenaPlayNum(); });
}
std::int32_t MissionProgressCounters::ArenaWin(std::int64_t missionId) {
    return ValueOr0(UserMissionRecordCommonRepository::FindByMissionId(missionId),
                    [](auto& r) { return r.ArenaWinNum(); });
}

}  // namespace Tarvik
