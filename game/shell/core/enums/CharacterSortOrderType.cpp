/*
 * Picks the direction's label by switch: 1 gives 降順, 2 gives 昇順, and a number such as 0 gives
 * empty text.
 */
#include "game/shell/core/enums/CharacterSortOrderType.h"

namespace Tarvik {

std::string ExCharacterSortOrderType::ToName(CharacterSortOrderType value) {
    switch (value) {
        case CharacterSortOrderType::DescendingOrder:
            return "降順";
        case CharacterSortOrderType::Order:
            return "昇順";
        default:
            return {};
    }
}

}  // namespace Tarvik
