// The battle's effect and spell pictures ("Battle/<asset name>"): hit bursts, skill flashes,
// spawn and gate rings, the spirit sparkle, the gate's life gauge and the spell icons.
#pragma once

#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

std::vector<KitPicture> BattlePictures();

}  // namespace Kit
