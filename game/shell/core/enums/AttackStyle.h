// A character's fighting style, which picks its style icon.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_ATTACK_STYLE_VALUES(X) \
    X(ShortRange, 1)                  \
    X(LongRange, 2)                   \
    X(Defensive, 3)                   \
    X(Assister, 4)                    \
    X(Healer, 5)

namespace Tarvik {

TARVIK_GAME_ENUM(AttackStyle, TARVIK_ATTACK_STYLE_VALUES)
TARVIK_ENUM_EXTENSIONS(AttackStyle, TARVIK_ATTACK_STYLE_VALUES)

}  // namespace Tarvik
