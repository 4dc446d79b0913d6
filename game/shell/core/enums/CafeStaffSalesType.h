// The kind of a café outing.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CAFE_STAFF_SALES_TYPE_VALUES(X) \
    X(HandshakeSession, 1)                     \
    X(Gravure, 2)                              \
    X(Live, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(CafeStaffSalesType, TARVIK_CAFE_STAFF_SALES_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CafeStaffSalesType, TARVIK_CAFE_STAFF_SALES_TYPE_VALUES)

}  // namespace Tarvik
