/*
 * Picks a rarity's label by switch; the fallback "error!" is ordinary text, so a caller testing
 * for an empty name won't notice it.
 */
#include "game/shell/core/enums/CharacterRarityType.h"

namespace Tarvik {

std::string ExCharacterRarityType::ToName(CharacterRarityType value) {
    switch (value) {
        case CharacterRarityType::Ex:
            return "EX";
        case CharacterRarityType::Rare:
            return "レア";
        case CharacterRarityType::SuperRare:
            return "激レア";
        case CharacterRarityType::UltraRare:
            return "超激レア";
        default:
            return "error!";
    }
}

}  // namespace Tarvik
