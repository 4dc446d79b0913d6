/*
 * Paints ten square badges, each a white sign with an ink outline on a rounded, coloured tile. One
 * table holds the sign and its hue, and one loop draws every row in the same way. A row's position
 * becomes the number in the picture's name, so the order of the table must not change.
 */
#include "tools/kit/KitCafe.h"

#include <cstdio>
#include <utility>

#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPalette.h"

namespace Kit {

std::vector<KitPicture> CafeAbilityPictures() {
    // Spirit (1-3) as flames of rising size, spells (4) a star, the base (5) a shield, cool
    // times (6) an hourglass, experience (7, 8) arrows up and down, stamina (9, 10) a bolt.
    const std::vector<std::pair<Shape, float>> signs = {
        {Union({Circle({64, 78}, 22), Polygon({{64, 24}, {86, 74}, {42, 74}})}), 0.55f},
        {Union({Circle({64, 80}, 26), Polygon({{64, 18}, {90, 76}, {38, 76}})}), 0.6f},
        {Union({Circle({64, 82}, 30), Polygon({{64, 14}, {94, 78}, {34, 78}})}), 0.65f},
        {Star({64, 66}, 44, 18, 5), 0.15f},
        {Polygon({{64, 18}, {102, 32}, {98, 72}, {64, 108}, {30, 72}, {26, 32}}), 0.33f},
        {Union(
             {Polygon({{36, 22}, {92, 22}, {64, 64}}), Polygon({{64, 64}, {92, 106}, {36, 106}})}),
         0.08f},
        {Polygon({{64, 16}, {100, 60}, {78, 60}, {78, 108}, {50, 108}, {50, 60}, {28, 60}}), 0.42f},
        {Polygon({{64, 112}, {100, 68}, {78, 68}, {78, 20}, {50, 20}, {50, 68}, {28, 68}}), 0.75f},
        {Polygon({{72, 14}, {34, 70}, {60, 70}, {52, 114}, {94, 52}, {68, 52}}), 0.12f},
        {Union({Polygon({{72, 14}, {34, 70}, {60, 70}, {52, 114}, {94, 52}, {68, 52}}),
                Rim(Circle({64, 64}, 52), 5)}),
         0.5f},
    };
    std::vector<KitPicture> out;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const auto& [sign, hue] = signs[i];
        KitCanvas c(128, 128);
        c.Fill(RoundedBox(4, 4, 124, 124, 22), Palette::kInk);
        // The inner tile is inset by 5 pixels on every side, which leaves the ink tile below
        // showing as a border.
        c.Fill(RoundedBox(9, 9, 119, 119, 18),
               RadialGradient(FromHsv(hue, 0.35f, 1.0f), FromHsv(hue, 0.8f, 0.7f), {52, 44}, 90));
        c.Fill(Grow(sign, 4), Palette::kInk);
        c.Fill(sign, Palette::kWhite);
        char name[64];
        // Numbers start at 1 and have two digits: the first row ends in _01, the tenth in _10. The
        // name takes 38 characters, well within the buffer.
        std::snprintf(name, sizeof name, "data/05_Cafe/Texture/player_ability_%02d",
                      static_cast<int>(i + 1));
        out.push_back({name, std::move(c), std::nullopt});
    }
    return out;
}

}  // namespace Kit
