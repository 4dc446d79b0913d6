// The story stands' parts ("Kit/stand_*"): a body per palette, three eye and three mouth
// variants, laid over the body by the scenario stage at the offsets below.
#pragma once

#include <vector>

#include "tools/kit/KitLooks.h"
#include "tools/kit/KitPicture.h"

namespace Kit {

inline constexpr int kStandPalettes = kCharacterTones;
inline constexpr int kStandWidth = 320;
inline constexpr int kStandHeight = 560;

std::vector<KitPicture> StandPictures();

}  // namespace Kit
