/*
 * Maps any character id or palette number, negative ones included, to one of a fixed set of colour
 * triples.
 */
#include "tools/kit/KitLooks.h"

namespace Kit {

const CharacterTone& ToneOfPalette(int palette) {
    static const CharacterTone kTones[kCharacterTones] = {
        {Color::Hex("#5B3A29"), Color::Hex("#3F7FD0"), Color::Hex("#FFC83A")},
        {Color::Hex("#E8A33D"), Color::Hex("#D9475A"), Color::Hex("#FFFFFF")},
        {Color::Hex("#2E2E48"), Color::Hex("#3E9B6A"), Color::Hex("#F5DFB4")},
        {Color::Hex("#C9C9D9"), Color::Hex("#7A4FB5"), Color::Hex("#FFC83A")},
        {Color::Hex("#B2452F"), Color::Hex("#E08A2E"), Color::Hex("#3B2616")},
        {Color::Hex("#6BB7E0"), Color::Hex("#F0F0F0"), Color::Hex("#4A7BD0")},
    };
    // The second modulo handles negatives: -1 % 6 is -1, adding 6 gives 5.
    return kTones[((palette % kCharacterTones) + kCharacterTones) % kCharacterTones];
}

int PaletteOfCharacter(std::int64_t characterId) {
    // The remainder is taken in 64 bits, so large ids aren't cut before the cast.
    return static_cast<int>(((characterId % kCharacterTones) + kCharacterTones) % kCharacterTones);
}

}  // namespace Kit
