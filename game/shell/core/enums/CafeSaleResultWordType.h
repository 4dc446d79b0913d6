// What fills one placeholder of a café sales report line.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CAFE_SALE_RESULT_WORD_TYPE_VALUES(X) \
    X(Character1, 1)                                \
    X(Character2, 2)                                \
    X(Action1, 3)                                   \
    X(Action2, 4)                                   \
    X(Item, 9999)

namespace Tarvik {

TARVIK_GAME_ENUM(CafeSaleResultWordType, TARVIK_CAFE_SALE_RESULT_WORD_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CafeSaleResultWordType, TARVIK_CAFE_SALE_RESULT_WORD_TYPE_VALUES)

}  // namespace Tarvik
