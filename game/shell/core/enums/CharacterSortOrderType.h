// The direction of the unit list sort (Order is ascending), with its labels.
#pragma once

#include <string>

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CHARACTER_SORT_ORDER_TYPE_VALUES(X) \
    X(DescendingOrder, 1)                          \
    X(Order, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(CharacterSortOrderType, TARVIK_CHARACTER_SORT_ORDER_TYPE_VALUES)

class ExCharacterSortOrderType {
public:
    ExCharacterSortOrderType() = delete;

    // The sort direction's label; empty for any other value.
    static std::string ToName(CharacterSortOrderType type);
};

}  // namespace Tarvik
