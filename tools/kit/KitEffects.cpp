#include "tools/kit/KitEffects.h"

#include <cstdio>
#include <string>
#include <tuple>

#include "tools/kit/KitGlyphs.h"
#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPalette.h"

namespace Kit {
namespace {

using namespace Palette;

std::string Numbered(const char* stem, int n) {
    char text[64];
    std::snprintf(text, sizeof text, "Battle/%s%02d", stem, n);
    return text;
}

// A spiky burst with a bright core.
KitPicture Burst(std::string name, Color color, int points) {
    KitCanvas c(128, 128);
    c.Fill(Circle({64, 64}, 56),
           RadialGradient(color.WithAlpha(0.6f), color.WithAlpha(0), {64, 64}, 56), 1);
    c.Fill(Star({64, 64}, 54, 22, points), color, 1.5f);
    c.Fill(Star({64, 64}, 34, 14, points, 0.3f), color.Lighter(0.6f), 1.5f);
    c.Fill(Circle({64, 64}, 12), kWhite, 3);
    return {std::move(name), std::move(c), std::nullopt};
}

// A glowing ring, as a unit or gate appears.
KitPicture Ring(std::string name, Color color) {
    KitCanvas c(128, 128);
    c.Fill(Rim(Circle({64, 64}, 58), 16), color.WithAlpha(0.35f), 6);
    c.Fill(Rim(Circle({64, 64}, 52), 5), color.Lighter(0.5f), 1.5f);
    c.Fill(Rim(Circle({64, 64}, 38), 3), color.Lighter(0.3f).WithAlpha(0.7f), 1.5f);
    return {std::move(name), std::move(c), std::nullopt};
}

// A soft puff, as a soldier falls.
KitPicture Puff(std::string name, Color color) {
    KitCanvas c(128, 128);
    for (auto [x, y, r] : {std::tuple{64.0f, 70.0f, 34.0f},
                           {40.0f, 60.0f, 24.0f},
                           {88.0f, 58.0f, 26.0f},
                           {62.0f, 40.0f, 26.0f}})
        c.Fill(Circle({x, y}, r), color.WithAlpha(0.8f), 6);
    return {std::move(name), std::move(c), std::nullopt};
}

KitPicture Sparkle(std::string name) {
    KitCanvas c(96, 96);
    c.Fill(Circle({48, 48}, 40),
           RadialGradient(kGold.WithAlpha(0.6f), kGold.WithAlpha(0), {48, 48}, 40));
    c.Fill(Star({48, 48}, 40, 8, 4), Color::Hex("#FFF4B0"), 1.5f);
    c.Fill(Star({48, 48}, 22, 5, 4, 0.785f), kWhite, 1.5f);
    return {std::move(name), std::move(c), std::nullopt};
}

KitPicture RankUp() {
    KitCanvas c(96, 96);
    Shape arrow = Polygon({{48, 8}, {84, 46}, {62, 46}, {62, 88}, {34, 88}, {34, 46}, {12, 46}});
    c.Fill(Grow(arrow, 4), kInk);
    c.Fill(arrow, VerticalGradient(kGold, kOrange.bottom, 8, 88));
    return {"Battle/ba_rankup_01", std::move(c), std::nullopt};
}

KitPicture GateLife() {
    KitCanvas c(96, 20);
    Shape outer = RoundedBox(1, 1, 95, 19, 9);
    c.Fill(outer, kInk);
    c.Fill(RoundedBox(3, 3, 93, 17, 7), VerticalGradient(kRed.top, kRed.bottom, 3, 17));
    return {"Battle/ba_obj_gate_life_01", std::move(c), std::nullopt};
}

KitPicture SpiritIcon() {
    KitCanvas c(64, 64);
    DrawGlyph(c, ItemGlyph(11, Color::Hex("#7ADCF2")), 4, 4, 56, 3);  // a drop of spirit
    return {"Battle/ba_icon_spirit", std::move(c), std::nullopt};
}

// Spell icons by spell id: the spell glyph on a disc whose hue follows the id.
KitPicture SpellIcon(int id) {
    KitCanvas c(96, 96);
    Color hue = FromHsv(static_cast<float>(id) * 0.618f, 0.55f, 0.9f);
    c.Fill(Circle({48, 48}, 44), kInk);
    c.Fill(Circle({48, 48}, 40), RadialGradient(hue.Lighter(0.4f), hue.Darker(0.2f), {40, 36}, 50));
    DrawGlyph(c, ItemGlyph(id, hue.Lighter(0.7f)), 20, 18, 56, 3);
    return {"Battle/ba_spell_" + std::to_string(id), std::move(c), std::nullopt};
}

}  // namespace

std::vector<KitPicture> BattlePictures() {
    std::vector<KitPicture> out;
    // Hits by kind: the colour turns with the number.
    for (int n = 1; n <= 11; ++n)
        out.push_back(Burst(Numbered("ba_damage_eff_", n),
                            FromHsv(0.08f + static_cast<float>(n) * 0.09f, 0.7f, 1.0f), 6 + n % 4));
    for (int n : {1, 10, 13, 14, 15})
        out.push_back(Burst(Numbered("ba_skill_eff_", n),
                            FromHsv(0.55f + static_cast<float>(n) * 0.05f, 0.6f, 1.0f), 8));
    out.push_back(Ring("Battle/ba_sortie_unit_01", kBlue.top));
    out.push_back(Ring("Battle/ba_sortie_enemy_01", kRed.top));
    out.push_back(Ring("Battle/ba_gate_eff_00", kBlue.bottom));
    out.push_back(Ring("Battle/ba_gate_eff_01", kRed.bottom));
    out.push_back(Ring("Battle/ba_wave_01", kWhite));
    out.push_back(Puff("Battle/ba_dead_unit_01", Color::Hex("#DDE6F0")));
    out.push_back(Puff("Battle/ba_dead_enemy_01", Color::Hex("#B9A6C8")));
    out.push_back(Sparkle("Battle/ba_get_spirit_01"));
    out.push_back(RankUp());
    out.push_back(GateLife());
    out.push_back(SpiritIcon());
    for (int id = 1; id <= 20; ++id) out.push_back(SpellIcon(id));
    return out;
}

}  // namespace Kit
