// How a character looks wherever it is drawn: its story stand, its icon and its battle figure
// share one palette of hair, clothes and trim, so a player knows it in each of them.
#pragma once

#include <cstdint>

#include "tools/kit/KitCanvas.h"

namespace Kit {

struct CharacterTone {
    Color hair, cloth, trim;
};

inline constexpr int kCharacterTones = 6;

// The tone of a palette, 0..kCharacterTones - 1 (taken modulo).
const CharacterTone& ToneOfPalette(int palette);
// The palette of a character: its id modulo the tone count, as its story stand picks its body.
int PaletteOfCharacter(std::int64_t characterId);

}  // namespace Kit
