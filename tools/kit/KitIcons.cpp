/*
 * Paints the pictures that follow from a game id, plus the player's avatars and the fighting-style
 * badges. An item or character icon is built in one order: a ground whose hue comes from the id, a
 * glyph or bust over it, and the rarity frame from PaintKit last. The id is the sole source of
 * variety, through HueOf, Hash and PaletteOfCharacter, so repainting an id gives the same picture.
 * The functions keep no state between calls and return finished pictures with their full resource
 * names.
 */
#include "tools/kit/KitIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "tools/kit/KitGlyphs.h"
#include "tools/kit/KitLooks.h"
#include "tools/kit/KitPalette.h"
#include "tools/kit/KitPictures.h"

namespace Kit {
namespace {

// FNV-1a: the same name gives the same look on every machine.
std::uint32_t Hash(const std::string& text) {
    // Overflow is part of the method: the 32-bit product wraps. Reading the text as unsigned char
    // keeps bytes above 127 from turning negative before the xor.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Keeps the part above the floor, so negative values wrap upward too: -0.25 gives 0.75, where a
// plain cast would leave -0.25.
float Fraction(double v) {
    return static_cast<float>(v - std::floor(v));
}

// A bust in the look of the character's stand: long hair behind, the fringe with side locks,
// open eyes, blush, and its clothes with the trim band.
Glyph Bust(const CharacterTone& t, bool longHair = true) {
    const Color skin = Color::Hex("#FFE0C4");
    Glyph g;
    // Layers are listed back to front, so the order matters: long hair goes in first to stay
    // behind the shoulders and face.
    if (longHair) g.push_back({RoundedBox(19, 18, 77, 86, 22), t.hair});
    g.push_back({RoundedBox4(12, 70, 84, 100, 26, 26, 0, 0), t.cloth});
    g.push_back({RoundedBox(12, 86, 84, 91, 0), t.trim});
    g.push_back({Polygon({{41, 70}, {55, 70}, {48, 82}}), skin});
    g.push_back({Ellipse({48, 45}, 25, 26), skin});
    // The box cuts the hair circle, which spans y 14 to 70, down to its cap between 14 and 34. The
    // two small circles are the side locks. It comes after the face so that it covers the
    // forehead.
    g.push_back({Union({Intersect(Circle({48, 42}, 28), RoundedBox(18, 10, 78, 34, 10)),
                        Circle({27, 38}, 7.5f), Circle({69, 38}, 7.5f)}),
                 t.hair});
    // The eyes mirror each other about the face's middle, x = 48. The blue sits one unit lower
    // than the ink, which leaves a thicker dark lash above, and the highlight shifts left in both
    // so the light comes from one side.
    for (float x : {38.0f, 58.0f}) {
        g.push_back({Ellipse({x, 49}, 4.5f, 6), Palette::kInk});
        g.push_back({Ellipse({x, 50}, 3, 4), Color::Hex("#3F6FB8")});
        g.push_back({Circle({x - 1.2f, 46.5f}, 1.4f), Palette::kWhite});
    }
    g.push_back({Ellipse({31, 58}, 4.5f, 2.2f), Color::Hex("#F7A79A")});
    g.push_back({Ellipse({65, 58}, 4.5f, 2.2f), Color::Hex("#F7A79A")});
    g.push_back({Polyline({{43, 61}, {48, 64}, {53, 61}}, 1.3f), Color::Hex("#B5483A")});
    return g;
}

// The ground of an icon: neighbouring ids land far apart on the colour wheel.
float HueOf(std::int64_t id) {
    // Multiplying by the golden ratio's fraction spreads consecutive ids: 1, 2 and 3 land at about
    // 0.62, 0.24 and 0.85 of a turn. The hash then adds a shift below 0.25, and Fraction wraps the
    // sum.
    return Fraction(static_cast<double>(id) * 0.6180339887 +
                    (Hash("#" + std::to_string(id)) % 1000) / 4000.0);
}

// Leaves a 6-pixel margin for the frame to cover. The gradient's centre lies above the middle, so
// the light seems to come from the top.
KitCanvas Ground(float hue) {
    KitCanvas c(kIconSize, kIconSize);
    c.Fill(RoundedBox(6, 6, kIconSize - 6.0f, kIconSize - 6.0f, 16),
           RadialGradient(FromHsv(hue, 0.35f, 0.98f), FromHsv(hue + 0.04f, 0.55f, 0.85f), {64, 48},
                          96));
    return c;
}

}  // namespace

Color FromHsv(float hue, float s, float v) {
    // The wheel has six sectors; i is the sector and f the position inside it. Hue 0.25 gives h =
    // 1.5, so i = 1 and f = 0.5, and with s and v at 1 the result is (0.5, 1, 0). The modulo also
    // catches a fraction that rounds up to 1.0 as a float and would give sector 6.
    float h = Fraction(hue) * 6;
    int i = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

KitPicture PaintItemIcon(std::int64_t id, int categoryId, int rarity) {
    const std::string name = "Icon/item_" + std::to_string(id);
    // Gems leave early: they get neither ground nor frame, and the id and rarity don't change
    // their look.
    if (categoryId == kGemCategory) {
        // The very picture of the gem everywhere else ("Kit/icon_gem"), at the icon's size.
        KitCanvas c(kIconSize, kIconSize);
        // Scales the placement Icon in KitPictures.cpp uses on 96 pixels (4, 3, 88, and the
        // default outline of 4) by 128 / 96. Change the two together or the gems will no longer
        // match.
        const float k = kIconSize / 96.0f;
        DrawGlyph(c, MenuGlyph("gem"), 4 * k, 3 * k, 88 * k, 4 * k);
        return {name, std::move(c), std::nullopt};
    }
    const float hue = HueOf(id);
    KitCanvas c = Ground(hue);
    // The shift leaves 24 bits, so the cast to int can't turn negative. The glyph's main colour
    // lies half a turn from the ground's hue, which keeps the two apart.
    DrawGlyph(c,
              ItemGlyph(static_cast<int>(Hash("#" + std::to_string(id)) >> 8),
                        FromHsv(hue + 0.5f, 0.7f, 0.95f)),
              20, 14, 88);
    // The clamp matters because PaintKit throws for an unknown name; rarity 0 becomes
    // frame_rarity_1. The frame is 128 pixels like the icon, so it fits at (0, 0) unscaled.
    c.Draw(PaintKit("frame_rarity_" + std::to_string(std::clamp(rarity, 1, 5))).canvas, 0, 0);
    return {name, std::move(c), std::nullopt};
}

KitPicture PaintCharacterIcon(std::int64_t id, int rarity) {
    KitCanvas c = Ground(HueOf(id));
    // Ids that differ by a multiple of six get the same hair and clothes; what sets them apart is
    // the ground.
    DrawGlyph(c, Bust(ToneOfPalette(PaletteOfCharacter(id))), 18, 14, 92, 3);
    c.Draw(PaintKit("frame_rarity_" + std::to_string(std::clamp(rarity, 1, 5))).canvas, 0, 0);
    return {"Icon/chara_" + std::to_string(id), std::move(c), std::nullopt};
}

std::vector<KitPicture> PlayerAvatarPictures() {
    // A boy with short dark hair on blue, a girl with long chestnut hair and a ribbon on rose.
    const CharacterTone boy{Color::Hex("#3A2A22"), Color::Hex("#3F7FD0"), Color::Hex("#FFFFFF")};
    const CharacterTone girl{Color::Hex("#9A5A32"), Color::Hex("#E0607A"), Color::Hex("#FFFFFF")};
    std::vector<KitPicture> out;
    for (bool female : {false, true}) {
        const float hue = female ? 0.95f : 0.58f;
        KitCanvas c(kAvatarSize, kAvatarSize);
        const float r = kAvatarSize / 2.0f;
        // An ink disc with a colour disc 4 pixels smaller on top leaves an even ink ring.
        c.Fill(Circle({r, r}, r - 2), Palette::kInk);
        c.Fill(Circle({r, r}, r - 6), RadialGradient(FromHsv(hue, 0.25f, 1.0f),
                                                     FromHsv(hue, 0.55f, 0.9f), {r, r * 0.8f}, r));
        // The same flag picks the tone and the long hair. The ribbon is appended afterwards so
        // that it lies over the hair.
        Glyph bust = Bust(female ? girl : boy, female);
        if (female)
            bust.push_back({Union({Polygon({{62, 14}, {76, 6}, {76, 24}}),
                                   Polygon({{62, 14}, {50, 6}, {50, 24}})}),
                            Color::Hex("#FF5A7A")});
        DrawGlyph(c, bust, r - 64, r - 62, 128, 4);
        out.push_back(
            {female ? "Kit/avatar_female" : "Kit/avatar_male", std::move(c), std::nullopt});
    }
    return out;
}

std::vector<KitPicture> AttackStyleIcons() {
    // The style's sign on a disc of its colour, readable at a cell's corner size.
    const std::vector<std::pair<Shape, float>> signs = {
        // A blade.
        {Polygon({{32, 8},
                  {40, 18},
                  {38, 44},
                  {46, 44},
                  {46, 50},
                  {36, 50},
                  {36, 58},
                  {28, 58},
                  {28, 50},
                  {18, 50},
                  {18, 44},
                  {26, 44},
                  {24, 18}}),
         0.02f},
        // An arrow.
        {Polygon({{56, 32}, {40, 16}, {40, 26}, {10, 26}, {10, 38}, {40, 38}, {40, 48}}), 0.58f},
        // A shield.
        {Polygon({{32, 8}, {52, 16}, {50, 38}, {32, 58}, {14, 38}, {12, 16}}), 0.12f},
        // A star.
        {Star({32, 33}, 24, 10, 5), 0.15f + 0.5f},
        // A cross.
        {Union({RoundedBox(25, 10, 39, 54, 4), RoundedBox(10, 25, 54, 39, 4)}), 0.33f},
    };
    std::vector<KitPicture> out;
    // The position in the list is the style id less one: the blade gets 01, the cross 05.
    // Reordering the signs would give styles each other's badges.
    for (std::size_t i = 0; i < signs.size(); ++i) {
        const auto& [sign, hue] = signs[i];
        KitCanvas c(64, 64);
        c.Fill(Circle({32, 32}, 31), Palette::kInk);
        c.Fill(Circle({32, 32}, 28),
               RadialGradient(FromHsv(hue, 0.45f, 1.0f), FromHsv(hue, 0.8f, 0.75f), {26, 22}, 40));
        // The grown sign goes below the white one, so 2.5 units of ink remain around it.
        c.Fill(Grow(sign, 2.5f), Palette::kInk);
        c.Fill(sign, Palette::kWhite);
        char name[64];
        std::snprintf(name, sizeof name, "data/03_Unit/Texture/un_icon_class_%02d",
                      static_cast<int>(i + 1));
        out.push_back({name, std::move(c), std::nullopt});
    }
    return out;
}

}  // namespace Kit
