/*
 * Maps a rarity to an animator state and a sound through two separate switches, so a new rarity
 * has to be considered in both.
 */
#include "game/shell/ui/views/CharacterRevealCues.h"

#include "game/sound/SoundManager.h"

namespace Tarvik {

const char* CharacterRevealCues::AnimatorStateName(CharacterRarityType rarity) {
    switch (rarity) {
        case CharacterRarityType::Rare:
            return "in_rare";
        case CharacterRarityType::SuperRare:
            return "in_super";
        case CharacterRarityType::UltraRare:
            return "in_ultra";
        // Ex has no case of its own and lands here with the unlisted rarities.
        default:
            return "in_ex";
    }
}

std::optional<SoundNameEnum> CharacterRevealCues::Sound(CharacterRarityType rarity) {
    switch (rarity) {
        // Ex shares Rare's sound but not its state: Ex gives "in_ex" with SeGacha003, while an
        // unlisted rarity gives "in_ex" and silence.
        case CharacterRarityType::Ex:
        case CharacterRarityType::Rare:
            return SoundNameEnum::SeGacha003;
        case CharacterRarityType::SuperRare:
            return SoundNameEnum::SeGacha004;
        case CharacterRarityType::UltraRare:
            return SoundNameEnum::SeGacha005;
        default:
            return std::nullopt;
    }
}

void CharacterRevealCues::PlaySound(CharacterRarityType rarity) {
    if (auto sound = Sound(rarity)) SoundManager::Play(SoundNameEnumExtensions::ClipName(*sound));
}

}  // namespace Tarvik
