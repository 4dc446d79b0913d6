// The condition kind of a mission.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The numbers run from 1 to 17 without gaps, and 0 is unnamed. StageClearTotalCount (3),
// QuestStageClearCount (4) and StageClearCountByStageId (17) are separate conditions, so handling
// one does not cover the others.
#define TARVIK_MISSION_ACHIEVEMENT_TYPE_VALUES(X) \
    X(UserRank, 1)                                \
    X(ClearTutorial, 2)                           \
    X(StageClearTotalCount, 3)                    \
    X(QuestStageClearCount, 4)                    \
    X(GetCharacter, 5)                            \
    X(CharacterLibraryCount, 6)                   \
    X(FamiliarLibraryCount, 7)                    \
    X(EnemyLibraryCount, 8)                       \
    X(ScenarioLibraryCount, 9)                    \
    X(CharacterSortieCount, 10)                   \
    X(CharacterCategorySortieCount, 11)           \
    X(EnemyDeathCount, 12)                        \
    X(ArenaRanking, 13)                           \
    X(ArenaPlayCount, 14)                         \
    X(ArenaVictoryCount, 15)                      \
    X(MultiPlayCount, 16)                         \
    X(StageClearCountByStageId, 17)

namespace Tarvik {

// The same list feeds both macros, so a condition added above reaches the enum and its extensions
// together; a switch over the type still needs its own case.
TARVIK_GAME_ENUM(MissionAchievementType, TARVIK_MISSION_ACHIEVEMENT_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(MissionAchievementType, TARVIK_MISSION_ACHIEVEMENT_TYPE_VALUES)

}  // namespace Tarvik
