// How many hours a cafe sales outing is shortened by.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_SHORTENING_SALES_TYPE_VALUES(X) \
    X(One, 1)                                  \
    X(Three, 2)                                \
    X(Six, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(ShorteningSalesType, TARVIK_SHORTENING_SALES_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ShorteningSalesType, TARVIK_SHORTENING_SALES_TYPE_VALUES)

}  // namespace Tarvik
