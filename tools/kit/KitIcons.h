// Icons made from master rows: a frame by rarity, a colour and a glyph from the row's name and
// id, and the id itself in small digits, so two rows never share a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

enum class IconKind { Item, Character };

inline constexpr int kIconSize = 128;

// "Icon/item_<id>" or "Icon/chara_<id>"; rarity is clamped to 1..5.
KitPicture PaintIdIcon(std::int64_t id, const std::string& name, int rarity, IconKind kind);

// The fighting-style badges of the unit screens ("data/03_Unit/Texture/un_icon_class_NN",
// NN the style id): short range, long range, defensive, assister, healer.
std::vector<KitPicture> AttackStyleIcons();

// A colour of the given hue (0..1 round the wheel), saturation and value.
Color FromHsv(float hue, float saturation, float value);

}  // namespace Kit
