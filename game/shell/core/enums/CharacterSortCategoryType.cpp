/*
 * Picks the label of a sort key by switch and returns it as a new string.
 */
#include "game/shell/core/enums/CharacterSortCategoryType.h"

namespace Tarvik {

std::string ExCharacterSortCategoryType::ToName(CharacterSortCategoryType value) {
    switch (value) {
        case CharacterSortCategoryType::Level:
            return "Lv ";
        case CharacterSortCategoryType::Cost:
            return "Cost";
        case CharacterSortCategoryType::AddPoint:
            return "+値";
        case CharacterSortCategoryType::Rarity:
            return "レアリティ";
        case CharacterSortCategoryType::GetOrder:
            return "入手";
        case CharacterSortCategoryType::Chara:
            return "キャラ";
        // A key added to the enum without a case here ends up with an empty label, and this
        // default can keep the compiler from warning about it.
        default:
            return {};
    }
}

}  // namespace Tarvik
