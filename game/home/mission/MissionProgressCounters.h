// The player's counters a mission reads, one lookup per achievement type; each in its own
// translation unit group, since every table's finders instantiate their own templates.
#pragma once

#include <cstdint>

namespace Tarvik {

class MissionProgressCounters {
public:
    MissionProgressCounters() = delete;

    // Counters of the mission record tables; a missing row counts 0.
    static std::int32_t QuestClearByMission(std::int64_t missionId);
    static std::int32_t QuestClearByQuest(std::int32_t questId);
    static std::int32_t CharacterSortie(std::int64_t characterId);
    static std::int32_t CharacterCategorySortie(std::int32_t characterCategoryId);
    static std::int32_t EnemyCrush(std::int32_t enemyId);
    static std::int32_t StageClear(std::int32_t stageId);
    static std::int32_t AlbumSum(std::int64_t missionId);
    static std::int32_t ArenaPlay(std::int64_t missionId);
    static std::int32_t ArenaWin(std::int64_t missionId);

    // Counters of the player's own tables.
    static std::int32_t UserRank();
    static bool OwnsCharacter(std::int64_t characterId);
    static std::int32_t UnitAlbumCount();
    static std::int32_t FamiliarAndArtifactAlbumCount();
    static std::int32_t EnemyAlbumCount();
};

}  // namespace Tarvik
