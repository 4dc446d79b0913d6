// The key of the unit and familiar list sort, with its labels.
#pragma once

#include <string>

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CHARACTER_SORT_CATEGORY_TYPE_VALUES(X) \
    X(Level, 1)                                       \
    X(Cost, 2)                                        \
    X(AddPoint, 3)                                    \
    X(Rarity, 4)                                      \
    X(GetOrder, 5)                                    \
    X(Chara, 6)

namespace Tarvik {

TARVIK_GAME_ENUM(CharacterSortCategoryType, TARVIK_CHARACTER_SORT_CATEGORY_TYPE_VALUES)

class ExCharacterSortCategoryType {
public:
    ExCharacterSortCategoryType() = delete;

    // The sort key's label (Level's keeps its trailing space); empty for any other value.
    static std::string ToName(CharacterSortCategoryType type);
};

}  // namespace Tarvik
