// The tab of the item shop an offer stands on.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_SHOP_CATEGORY_TYPE_VALUES(X) \
    X(Default, 1)                           \
    X(Limited, 2)                           \
    X(Rankup, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(ShopCategoryType, TARVIK_SHOP_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(ShopCategoryType, TARVIK_SHOP_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
