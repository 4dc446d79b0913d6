// What pays for a stamina refill.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_RECOVER_TYPE_VALUES(X) \
    X(Item, 1)                        \
    X(Gem, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(RecoverType, TARVIK_RECOVER_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(RecoverType, TARVIK_RECOVER_TYPE_VALUES)

}  // namespace Tarvik
