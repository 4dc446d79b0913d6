// The assist sniper's picture: a paper kite with its rider and a sighting lens, seen by the
// battle's stand-in figure of the sniper.
#pragma once

#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

std::vector<KitPicture> AssistPictures();

}  // namespace Kit
