// One generated picture: its resource name below the kit folder, pixels and nine-slice border.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "tools/kit/KitCanvas.h"

namespace Kit {

struct KitPicture {
    std::string name;  // e.g. "panel_window", or "Icon/item_1001" for pictures outside Kit/
    KitCanvas canvas;
    // Left, bottom, right, top in pixels; none for a picture drawn whole.
    std::optional<std::array<int, 4>> border;
};

}  // namespace Kit
