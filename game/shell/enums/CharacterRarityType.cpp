/*
 * Gives a character rarity its display name and its level cap. The names are fixed here, while the
 * caps are asked of MasterGameConstantRepository on each call, so nothing is cached in this class.
 */
#include "game/shell/enums/CharacterRarityType.h"

#include "game/data/master/MasterGameConstantRepository.h"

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
            // A value outside the four rarities shows up as visible text, not as an empty name.
            return "error!";
    }
}

int ExCharacterRarityType::MaxLevel(CharacterRarityType type) {
    switch (type) {
        case CharacterRarityType::Ex:
            return MasterGameConstantRepository::MaximumExLevel();
        case CharacterRarityType::Rare:
            return MasterGameConstantRepository::MaximumRareLevel();
        case CharacterRarityType::SuperRare:
            return MasterGameConstantRepository::MaximumSuperRareLevel();
        case CharacterRarityType::UltraRare:
            return MasterGameConstantRepository::MaximumUltraRareLevel();
        default:
            // Callers have to expect 0 for an unlisted rarity, for instance before dividing by the
            // cap.
            return 0;
    }
}

}  // namespace Tarvik
