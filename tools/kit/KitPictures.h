// The named pictures of the kit ("Kit/<name>"): panels, buttons, tabs, bars, gauges, marks,
// rarity frames, menu icons, backgrounds, story windows, arrows and the plain shapes.
#pragma once

#include <string>
#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

// Every name, in the order a contact sheet shows them.
const std::vector<std::string>& KitNames();
// Throws for a name not in KitNames.
KitPicture PaintKit(const std::string& name);

// The backgrounds' size: the canvas's reference resolution.
inline constexpr int kBackgroundWidth = 1136;
inline constexpr int kBackgroundHeight = 640;

}  // namespace Kit
