// The player's café abilities; the values are the master ability ids.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Since the values double as master ids, an id converts by a plain cast, for example 5 to
// BaseHealth; renumbering an entry would tie its name to another ability's row. DecleaseCoolTime
// is the spelling callers have to use.
#define TARVIK_PLAYER_ABILITY_TYPE_VALUES(X) \
    X(SpiritIncreaseEfficiency, 1)           \
    X(SpiritLimit, 2)                        \
    X(SpiritGainEfficiency, 3)               \
    X(SpellChargeSpeed, 4)                   \
    X(BaseHealth, 5)                         \
    X(DecleaseCoolTime, 6)                   \
    X(IncreaseExperience, 7)                 \
    X(DecreaseLevelUpExperience, 8)          \
    X(IncreaseStaminaLimit, 9)               \
    X(IncreaseStaminaRecoverySpeed, 10)

namespace Tarvik {

TARVIK_GAME_ENUM(PlayerAbilityType, TARVIK_PLAYER_ABILITY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(PlayerAbilityType, TARVIK_PLAYER_ABILITY_TYPE_VALUES)

}  // namespace Tarvik
