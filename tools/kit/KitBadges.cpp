/*
 * Paints small pictures entirely from shapes: badges with a white sign on a coloured ground, a
 * wide banner and a miniature screen. The two badge painters turn a number into a sign and a hue
 * and leave the drawing to Badge. The banner and the page build their own layers and add menu
 * glyphs on top. Later fills cover earlier ones, so the order of the calls is the depth of the
 * picture. Nothing but constant tables outlives a call.
 */
#include "tools/kit/KitBadges.h"

#include <cmath>
#include <vector>

#include "tools/kit/KitGlyphs.h"
#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPalette.h"

namespace Kit {
namespace {

constexpr float kPi = 3.14159265f;

// The signs the badges choose from, on the 64-pixel square.
Shape Sign(int index) {
    // The double remainder keeps negative numbers in range: -3 gives -3, then 5, and so the
    // mountain. Indices eight apart share a sign.
    switch (((index % 8) + 8) % 8) {
        case 0:
            return Circle({32, 32}, 11);
        case 1:  // horns
            return Union(
                {Polygon({{18, 44}, {22, 14}, {30, 44}}), Polygon({{34, 44}, {42, 14}, {46, 44}})});
        case 2:  // ears
            return Union(
                {Polygon({{14, 46}, {20, 14}, {32, 36}}), Polygon({{50, 46}, {44, 14}, {32, 36}})});
        case 3:
            return Star({32, 33}, 17, 7, 5);
        case 4:  // a cloud
            return Union({Circle({24, 36}, 9), Circle({36, 30}, 11), Circle({44, 38}, 8),
                          RoundedBox(18, 36, 48, 46, 5)});
        case 5:  // a mountain
            return Polygon({{10, 46}, {28, 16}, {36, 28}, {42, 22}, {54, 46}});
        case 6:  // a blade
            // The blade is built upright and then turned by an eighth of a turn about the middle,
            // which brings its tip to the upper right.
            return Rotate(Union({RoundedBox(29, 10, 35, 42, 2), RoundedBox(22, 40, 42, 45, 2),
                                 RoundedBox(29, 45, 35, 54, 2)}),
                          {32, 32}, kPi / 4);
        default:
            return Star({32, 32}, 16, 9, 4);
    }
}

KitCanvas Badge(const Shape& plate, const Shape& sign, Color colour) {
    // Each ink layer is a copy grown by 2.5 pixels and goes down before the shape it surrounds, so
    // just its edge stays visible as an outline.
    KitCanvas c(kBadgeSize, kBadgeSize);
    c.Fill(Grow(plate, 2.5f), Palette::kInk);
    c.Fill(plate, RadialGradient(colour.Lighter(0.35f), colour, {26, 22}, 40));
    c.Fill(Grow(sign, 2.5f), Palette::kInk);
    c.Fill(sign, Palette::kWhite);
    return c;
}

}  // namespace

KitCanvas PaintElementBadge(int elementId) {
    // The four bodies are told by colour; the kinds after them by sign.
    static const std::vector<Color> kBodies = {Color::Hex("#E0483A"), Color::Hex("#3A3A48"),
                                               Color::Hex("#8FB8E8"), Color::Hex("#8C9AA6")};
    // Radius 28 plus the 2.5 pixel outline reaches 30.5, which still fits the 32 pixels from
    // centre to edge.
    const Shape disc = Circle({32, 32}, 28);
    if (elementId >= 1 && elementId <= 4)
        return Badge(disc, Sign(0), kBodies[static_cast<std::size_t>(elementId - 1)]);
    // Ids below 100 count on from the bodies, so 5 becomes 1, the horns. Larger ids mix both
    // parts: 101 gives 1 + 6 + 4 = 11, which wraps to the star. Hues pass 1 as the order grows, so
    // FromHsv has to accept that.
    const int order = elementId < 100 ? elementId - 4 : elementId % 100 + 6 + (elementId / 100) * 4;
    return Badge(disc, Sign(order), FromHsv(0.13f * static_cast<float>(order), 0.6f, 0.85f));
}

KitCanvas PaintSkillBadge(int skillTypeId) {
    const Shape plate = RoundedBox(5, 5, 59, 59, 12);
    // The shift by two makes kind 1 a star with a hue of 0.62.
    return Badge(plate, Sign(skillTypeId + 2),
                 FromHsv(0.55f + 0.07f * static_cast<float>(skillTypeId), 0.55f, 0.85f));
}

KitCanvas PaintNoticeBanner(int id, const char* glyph) {
    const float w = kNoticeBannerWidth, h = kNoticeBannerHeight;
    // Seven hues are in use, so ids 1 and 8 share the hue 0.45 and differ by glyph at most.
    const float hue = 0.08f + 0.37f * static_cast<float>(id % 7);
    KitCanvas c(kNoticeBannerWidth, kNoticeBannerHeight);
    const Shape plate = RoundedBox(4, 4, w - 4, h - 4, 14);
    c.Fill(Grow(plate, 2), Palette::kInk);
    c.Fill(plate, VerticalGradient(FromHsv(hue, 0.45f, 1.0f), FromHsv(hue, 0.75f, 0.8f), 4, h - 4));
    // Rays behind the glyph and a ribbon along the bottom.
    for (int k = 0; k < 6; ++k)
        c.Fill(Intersect(plate, Rotate(RoundedBox(w * 0.3f - 6, -h, w * 0.3f + 6, 2 * h, 0),
                                       {w * 0.3f, h / 2}, kPi * static_cast<float>(k) / 6)),
               Palette::kWhite.WithAlpha(0.18f));
    // Painted after the rays so that it covers them, and cut to the plate to stay inside its edge.
    c.Fill(Intersect(plate, RoundedBox(4, h - 40, w - 4, h - 24, 0)), Palette::kGold);
    for (int k = 0; k < 3; ++k)
        c.Fill(Star({w * 0.62f + 34 * static_cast<float>(k), h * 0.36f}, 13, 5.5f, 5),
               Palette::kWhite);
    DrawGlyph(c, MenuGlyph(glyph), w * 0.3f - 44, h / 2 - 52, 88, 3);
    return c;
}

KitCanvas PaintHelpPage(int page, const char* topicGlyph) {
    const float w = kHelpPageWidth, h = kHelpPageHeight;
    KitCanvas c(kHelpPageWidth, kHelpPageHeight);
    c.Flood(VerticalGradient(Color::Hex("#BFE6FF"), Color::Hex("#EAF7FF"), 0, h));
    // The screen in small: a header, a panel and a row of menu buttons.
    c.Fill(RoundedBox(24, 18, w - 24, 58, 10), Palette::kBrown);
    c.Fill(RoundedBox(40, 76, w - 40, 196, 14), Palette::kCream);
    c.Fill(Rim(RoundedBox(40, 76, w - 40, 196, 14), 3), Palette::kCreamRim);
    static const char* const kMenu[] = {"quest", "unit", "gacha", "shop", "mission"};
    // Wraps any page number into the five buttons: 7 gives 2 and -1 gives 4.
    const int picked = ((page % 5) + 5) % 5;
    for (int k = 0; k < 5; ++k) {
        // Buttons are 88 wide and start 104 apart, leaving gaps of 16; the first one's centre is
        // 60 + 44 = 104, the base of the hand's position below.
        const float x = 60 + static_cast<float>(k) * 104;
        const Shape button = RoundedBox(x, 212, x + 88, 292, 12);
        const bool lit = k == picked;
        c.Fill(Grow(button, lit ? 6.0f : 2.0f), lit ? Palette::kGold : Palette::kInk);
        c.Fill(button, VerticalGradient(Palette::kBlue.top, Palette::kBlue.bottom, 212, 292));
        DrawGlyph(c, MenuGlyph(kMenu[k]), x + 14, 218, 60, 2.5f);
    }
    // The hand points down at the picked button.
    const float hx = 104 + static_cast<float>(picked) * 104, hy = 150;
    // The fingertip ends at 150 + 44 + 8 = 202, just above the button's gold edge at 206.
    const Shape hand = Union(
        {RoundedBox(hx - 16, hy - 46, hx + 16, hy + 6, 12), Capsule({hx, hy}, {hx, hy + 44}, 8)});
    c.Fill(Grow(hand, 3), Palette::kInk);
    c.Fill(hand, Color::Hex("#FFE0C4"));
    // The topic's glyph in the header, and as many stars in the panel as the page's number.
    DrawGlyph(c, MenuGlyph(topicGlyph), 34, 20, 36, 2);
    // The row is centred on the panel: for a picked index of 2 the stars stand at 276, 310 and
    // 344. The count follows the wrapped index, so it starts again at one after five pages.
    for (int k = 0; k <= picked; ++k)
        c.Fill(
            Star({w / 2 - 34.0f * static_cast<float>(picked) / 2 + 34 * static_cast<float>(k), 108},
                 14, 6, 5),
            Palette::kGold);
    return c;
}

}  // namespace Kit
