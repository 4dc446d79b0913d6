/*
 * Builds the coloured bonus text: 12 reads as + 12.
 */
#include "game/album/detail/AlbumDetailTexts.h"

namespace Tarvik::AlbumDetailTexts {

std::string BonusSuffix(long long bonus) {
    return "<color=#009944FF> + " + std::to_string(bonus) + "</color>";
}

}  // namespace Tarvik::AlbumDetailTexts
