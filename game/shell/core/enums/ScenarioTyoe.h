// Whether a scenario plays before or after its stage's battle.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_SCENARIO_TYOE_VALUES(X) \
    X(Opening, 1)                      \
    X(Ending, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(ScenarioTyoe, TARVIK_SCENARIO_TYOE_VALUES)
TARVIK_ENUM_EXTENSIONS(ScenarioTyoe, TARVIK_SCENARIO_TYOE_VALUES)

}  // namespace Tarvik
