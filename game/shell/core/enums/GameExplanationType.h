// The category of a help page.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// None takes 0 here, so a value-initialized GameExplanationType is None and not a page category
// such as Home, which is 1.
#define TARVIK_GAME_EXPLANATION_TYPE_VALUES(X) \
    X(None, 0)                                 \
    X(Home, 1)                                 \
    X(QuestTop, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(GameExplanationType, TARVIK_GAME_EXPLANATION_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(GameExplanationType, TARVIK_GAME_EXPLANATION_TYPE_VALUES)

}  // namespace Tarvik
