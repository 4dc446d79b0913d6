// Two kinds of consumable items.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

// Zero has no name here, so a value-initialized variable is neither RecoveryStamina nor
// GachaTicket until a value is assigned.
#define TARVIK_ITEM_CONSUMPTION_TYPE_VALUES(X) \
    X(RecoveryStamina, 1)                      \
    X(GachaTicket, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(ItemConsumptionType, TARVIK_ITEM_CONSUMPTION_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ItemConsumptionType, TARVIK_ITEM_CONSUMPTION_TYPE_VALUES)

}  // namespace Tarvik
