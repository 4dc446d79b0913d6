// Icons made from master rows: a frame by rarity, a ground colour and a glyph from the row's
// id, so two rows never share a picture and one row has one picture wherever it is drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

inline constexpr int kIconSize = 128;
// The item category of gems: their icon is the gem of the header and the shops.
inline constexpr int kGemCategory = 9;

// "Icon/item_<id>": a glyph on a ground picked by the id; a gem is the kit's gem. Rarity is
// clamped to 1..5.
KitPicture PaintItemIcon(std::int64_t id, int categoryId, int rarity = 1);
// "Icon/chara_<id>": the character's bust in its stand's palette on a ground picked by the id.
KitPicture PaintCharacterIcon(std::int64_t id, int rarity = 3);

inline constexpr int kAvatarSize = 180;
// The player's pictures the name entry swipes between: "Kit/avatar_male", "Kit/avatar_female".
std::vector<KitPicture> PlayerAvatarPictures();

// The fighting-style badges of the unit screens ("data/03_Unit/Texture/un_icon_class_NN",
// NN the style id): short range, long range, defensive, assister, healer.
std::vector<KitPicture> AttackStyleIcons();

// A colour of the given hue (0..1 round the wheel), saturation and value.
Color FromHsv(float hue, float saturation, float value);

}  // namespace Kit
