// PNG bytes of a kit canvas and back, through SDL2_image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kit/KitCanvas.h"

namespace Kit {

std::vector<std::uint8_t> EncodePng(const KitCanvas& canvas);
// Throws with SDL's reason when the bytes are no readable picture.
KitCanvas DecodePng(const std::vector<std::uint8_t>& bytes);
// Writes through a temporary sibling, so a reader never sees half a file.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A smaller copy, each pixel the average of the ones it covers.
KitCanvas Shrink(const KitCanvas& canvas, int width, int height);

}  // namespace Kit
