// How a knocked-back soldier moves.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Only 1 and 2 are listed, so a zeroed field matches neither BlowOff nor Slide and needs handling
// of its own.
#define TARVIK_KNOCK_BACK_ACTION_TYPE_VALUES(X) \
    X(BlowOff, 1)                               \
    X(Slide, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(KnockBackActionType, TARVIK_KNOCK_BACK_ACTION_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(KnockBackActionType, TARVIK_KNOCK_BACK_ACTION_TYPE_VALUES)

}  // namespace Tarvik
