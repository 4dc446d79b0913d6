// The café's built-in pictures: the player abilities' badges.
#pragma once

#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

// "data/05_Cafe/Texture/player_ability_NN" for the ten abilities (NN the ability id).
std::vector<KitPicture> CafeAbilityPictures();

}  // namespace Kit
