// Region pictures of the skeleton figures ("Figure/<region>": head, body, arms, legs, shadow),
// one picture per bone region, each centred where its bone holds it.
#pragma once

#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

std::vector<KitPicture> FigurePictures();

// The head, body and arms once per character palette ("Figure/head_<palette>", ...), in the
// hair and clothes of that palette's stand; legs and shadow are the shared ones.
std::vector<KitPicture> CharacterFigurePictures();

}  // namespace Kit
