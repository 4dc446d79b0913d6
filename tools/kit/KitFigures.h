// Region pictures of the skeleton figures ("Figure/<region>": head, body, arms, legs, shadow),
// one picture per bone region, each centred where its bone holds it.
#pragma once

#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

std::vector<KitPicture> FigurePictures();

}  // namespace Kit
