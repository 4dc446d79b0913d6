// The pictures of the game's big moments: the battle's banners, the draw's stage (doors, magic
// ring, light burst, the orb by rarity, sparkles), each character's full figure
// ("Chara/chr_image_NNNNNN") and each gacha's banner and page art.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/kit/KitPicture.h"

namespace Kit {

inline constexpr int kFigureWidth = 320;
inline constexpr int kFigureHeight = 560;

// "Kit/show_*": the banner ribbons, the burst, the ring, the doors, the orb, the sparkle and
// the stage ground; drawn light so a layout tints them.
std::vector<KitPicture> ShowPictures();

// The character's figure by its type (1 unit, 2 artifact, 3 familiar): a unit stands in the
// story stand's palette for its id with a crest of its own colour, an artifact floats over a
// glow, a familiar is a creature; each coloured by the id.
KitPicture PaintCharacterFigure(std::int64_t id, int type = 1);
// The type of each character of the master file beside the world (masters/Character.json).
std::map<std::int64_t, int> CharacterTypes(const std::string& worldFile);

// "gacha_banner_<id>" (540 x 192) and "ga_bg_<id>" (the page's ground), coloured by the id.
KitPicture PaintGachaBanner(std::int64_t id);
KitPicture PaintGachaBackground(std::int64_t id);

}  // namespace Kit
