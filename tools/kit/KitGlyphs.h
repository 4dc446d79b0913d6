// Simple vector glyphs (a house, a sword, a person, ...) built of shapes on a 96-pixel square.
#pragma once

#include <string>
#include <vector>

#include "tools/kit/KitCanvas.h"

namespace Kit {

struct GlyphLayer {
    Shape shape;
    Color color;
};
using Glyph = std::vector<GlyphLayer>;

// The menu glyph names, as in "Kit/icon_<name>".
const std::vector<std::string>& MenuGlyphNames();
// Throws for a name not in MenuGlyphNames.
Glyph MenuGlyph(const std::string& name);

// Glyphs the item icons are made of, picked by number; each differs in outline.
int ItemGlyphCount();
Glyph ItemGlyph(int index, Color main);

// Paints the glyph with an ink outline and a soft shadow, its 96-pixel square scaled to size
// and placed with its top-left corner at (left, top).
void DrawGlyph(KitCanvas& canvas, const Glyph& glyph, float left, float top, float size,
               float outline = 4.0f);

}  // namespace Kit
