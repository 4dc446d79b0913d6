// The situation in which a character voice plays.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// The arena has its own start, victory and defeat entries, 15 to 17, beside BattleStart (6),
// Victory (9) and Defeat (10), so a test for Victory is false for ArenaVictory.
#define TARVIK_VOICE_CATEGORY_TYPE_VALUES(X) \
    X(FirstTime, 1)                          \
    X(Home, 2)                               \
    X(Strengthen, 3)                         \
    X(Forge, 4)                              \
    X(Join, 5)                               \
    X(BattleStart, 6)                        \
    X(Sally, 7)                              \
    X(Retreat, 8)                            \
    X(Victory, 9)                            \
    X(Defeat, 10)                            \
    X(Attack, 11)                            \
    X(Skill, 12)                             \
    X(KnockBack, 13)                         \
    X(Cafe, 14)                              \
    X(ArenaStart, 15)                        \
    X(ArenaVictory, 16)                      \
    X(ArenaDefeat, 17)

namespace Tarvik {

// Both macros read the one list, so an entry is added only there; numbers in use must stay put,
// and the next free one is 18.
TARVIK_GAME_ENUM(VoiceCategoryType, TARVIK_VOICE_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(VoiceCategoryType, TARVIK_VOICE_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
