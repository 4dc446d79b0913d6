// The kind of a gacha; GachaTypeExtensions gives IsStepup and the other one-value tests.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_GACHA_TYPE_VALUES(X) \
    X(Extra, 1)                     \
    X(Rare, 2)                      \
    X(Begginer, 3)                  \
    X(Stepup, 4)                    \
    X(Ticket, 5)

namespace Tarvik {

TARVIK_GAME_ENUM(GachaType, TARVIK_GACHA_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(GachaType, TARVIK_GACHA_TYPE_VALUES)

}  // namespace Tarvik
