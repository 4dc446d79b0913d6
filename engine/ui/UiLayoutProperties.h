// Reads the layout-file properties of the UI components (rectangles, canvases, images, labels,
// buttons, masks, scroll views, layout groups and fitters).
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Registers the hooks with LayoutProperties; safe to call more than once.
void RegisterUiLayoutProperties();

// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Color> ParseLayoutColor(std::string_view text);

}  // namespace engine
