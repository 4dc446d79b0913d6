// The server's progress state of the account (0 until the server sets one).
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_GAME_STATE_VALUES(X) \
    X(Normal, 1)                    \
    X(Battle, 2)                    \
    X(BattleResult, 3)              \
    X(TutorialStart, 100)           \
    X(TutorialStep1, 101)           \
    X(TutorialStep2, 102)           \
    X(TutorialStep3, 103)           \
    X(TutorialStep4, 104)           \
    X(TutorialStep5, 105)           \
    X(TutorialStep6, 106)           \
    X(TutorialStep7, 107)           \
    X(TutorialFinish, 108)

namespace Tarvik {

TARVIK_GAME_ENUM(GameState, TARVIK_GAME_STATE_VALUES)
TARVIK_ENUM_EXTENSIONS(GameState, TARVIK_GAME_STATE_VALUES)

}  // namespace Tarvik
