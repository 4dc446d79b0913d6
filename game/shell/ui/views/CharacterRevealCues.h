// The cues of a character's reveal by rarity, shared by every screen that reveals a character
// (a draw, a present received for the first time): the animation state and its sound.
#pragma once

#include <optional>

#include "game/shell/core/enums/CharacterRarityType.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

class CharacterRevealCues {
public:
    CharacterRevealCues() = delete;

    // "in_ex", "in_rare", "in_super" or "in_ultra"; any other rarity reveals as "in_ex".
    static const char* AnimatorStateName(CharacterRarityType rarity);
    // The reveal's sound; none for a rarity without one.
    static std::optional<SoundNameEnum> Sound(CharacterRarityType rarity);
    static void PlaySound(CharacterRarityType rarity);
};

}  // namespace Tarvik
