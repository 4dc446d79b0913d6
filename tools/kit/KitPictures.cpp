/*
 * Draws the kit's pictures from code, each by a function that fills shapes on a canvas from back
 * to front. Makers pairs every name with its function; KitNames lists that table and PaintKit
 * searches it, runs the function and puts the name into the result, which the painters leave
 * empty. Nothing is cached, so each PaintKit call paints afresh. Randomly scattered shapes use
 * fixed seeds, so a background comes out the same each time. Borders are given as left, bottom,
 * right, top and are sized to keep rounded corners out of the stretched middle.
 */
#include "tools/kit/KitPictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "tools/kit/KitGlyphs.h"
#include "tools/kit/KitPalette.h"

namespace Kit {
namespace {

using namespace Palette;
using Border = std::array<int, 4>;

// A raised face: drop shadow, rim, gradient body, a glossy top half and a light top line.
void PaintFace(KitCanvas& c, float left, float top, float right, float bottom, float radius,
               const Tone& tone, float rimWidth = 3.0f) {
    Shape outer = RoundedBox(left, top, right, bottom, radius);
    // The shadow falls 3 pixels below the face and is blurred, so callers have to leave some
    // canvas under bottom.
    c.Fill(Offset(outer, 0, 3), kInk.WithAlpha(0.3f), 3.0f);
    c.Fill(outer, tone.rim);
    // The rim is 1.8 times as wide at the bottom, 5.4 pixels against 3 by default, which gives the
    // face its thickness. Taking the rim width off the radius keeps the inner corners in line with
    // the outer ones.
    Shape body = RoundedBox(left + rimWidth, top + rimWidth, right - rimWidth,
                            bottom - rimWidth * 1.8f, radius - rimWidth);
    c.Fill(body, VerticalGradient(tone.top, tone.bottom, top, bottom));
    float middle = (top + bottom) / 2;
    // The box is just a cutter: it spans from the canvas corner to the middle line, and its
    // overlap with the body becomes the gloss. This relies on the face lying at positive
    // coordinates.
    c.Fill(Intersect(body, RoundedBox(0, 0, right + 10, middle, 0)), kWhite.WithAlpha(0.18f));
    // Cutting at top + radius ends the light line where the corners end, so it doesn't run down
    // the sides.
    c.Fill(Intersect(Rim(body, 2.0f), RoundedBox(0, 0, right + 10, top + radius, 0)),
           kWhite.WithAlpha(0.55f));
}

// The corners end 22 pixels from the sides and 24 from the canvas bottom, within the borders of 26
// and 28, so a wider button keeps its corners round.
KitPicture Button(const Tone& tone) {
    KitCanvas c(120, 72);
    PaintFace(c, 2, 2, 118, 68, 20, tone);
    return {"", std::move(c), Border{26, 28, 26, 24}};
}

KitPicture PanelWindow() {
    KitCanvas c(128, 128);
    // With radius 26 the corners end 29 pixels from the sides and 31 from the bottom, just inside
    // the 32-pixel border. A larger radius needs a larger border.
    Shape outer = RoundedBox(3, 3, 125, 123, 26);
    c.Fill(Offset(outer, 0, 3), kInk.WithAlpha(0.35f), 4.0f);
    c.Fill(outer, kCreamRim);
    Shape inner = RoundedBox(8, 8, 120, 116, 21);
    c.Fill(inner, VerticalGradient(kCream, kCreamDeep, 8, 116));
    c.Fill(Rim(inner, 2.0f), kCreamRim.Lighter(0.45f));
    c.Fill(Intersect(Rim(outer, 1.5f), RoundedBox(0, 0, 128, 30, 0)), kWhite.WithAlpha(0.6f));
    return {"", std::move(c), Border{32, 32, 32, 32}};
}

KitPicture PanelDark() {
    KitCanvas c(64, 64);
    Shape outer = RoundedBox(1, 1, 63, 63, 14);
    c.Fill(outer, kBrownDeep.WithAlpha(0.9f));
    c.Fill(Grow(outer, -2),
           VerticalGradient(kBrown.WithAlpha(0.88f), kBrownDeep.WithAlpha(0.88f), 2, 62));
    // Limits the light line to the top 18 rows, the same depth as the top border, so stretching
    // the panel doesn't lengthen it.
    c.Fill(Intersect(Rim(Grow(outer, -2), 1.5f), RoundedBox(0, 0, 64, 18, 0)),
           kWhite.WithAlpha(0.25f));
    return {"", std::move(c), Border{18, 18, 18, 18}};
}

KitPicture PanelLight() {
    KitCanvas c(64, 64);
    Shape outer = RoundedBox(1, 1, 63, 63, 14);
    c.Fill(outer, kCreamRim.Lighter(0.35f));
    c.Fill(Grow(outer, -2), VerticalGradient(Color::Hex("#FFFBF0"), kCream, 2, 62));
    return {"", std::move(c), Border{18, 18, 18, 18}};
}

KitPicture ButtonRound() {
    KitCanvas c(96, 96);
    Shape outer = Circle({48, 47}, 44);
    c.Fill(Offset(outer, 0, 3), kInk.WithAlpha(0.3f), 3.0f);
    c.Fill(outer, kOrange.rim);
    // The body's centre is one pixel above the rim's, so the rim shows 3 pixels at the top and 5
    // at the bottom, as on a raised button. The picture has no border because stretching would
    // spoil the circle.
    Shape body = Circle({48, 46}, 40);
    c.Fill(body, VerticalGradient(kOrange.top, kOrange.bottom, 6, 88));
    c.Fill(Intersect(body, Ellipse({48, 28}, 30, 18)), kWhite.WithAlpha(0.25f));
    return {"", std::move(c), std::nullopt};
}

KitPicture Tab(bool on) {
    KitCanvas c(120, 56);
    // Rim and body both run to the canvas bottom with square lower corners, so no rim closes the
    // tab there and it can join what lies below. On and off share size and border, so switching
    // between them doesn't move anything.
    Shape outer = RoundedBox4(2, 2, 118, 56, 16, 16, 0, 0);
    c.Fill(outer, on ? kOrange.rim : kCreamRim.Darker(0.1f));
    Shape body = RoundedBox4(5, 5, 115, 56, 13, 13, 0, 0);
    if (on)
        c.Fill(body, VerticalGradient(kOrange.top, kOrange.bottom, 5, 56));
    else
        c.Fill(body, VerticalGradient(kCreamDeep, kCreamRim.Lighter(0.3f), 5, 56));
    c.Fill(Intersect(Rim(body, 2.0f), RoundedBox(0, 0, 120, 20, 0)),
           kWhite.WithAlpha(on ? 0.55f : 0.35f));
    return {"", std::move(c), Border{20, 12, 20, 22}};
}

KitPicture HeaderBar() {
    KitCanvas c(128, 72);
    c.Flood(VerticalGradient(kBrown, kBrownDeep, 0, 66));
    // The bands start and end 10 pixels outside the canvas, so their side edges are never seen and
    // the bar can stretch sideways without a seam.
    c.Fill(RoundedBox(-10, 0, 138, 2, 0), kWhite.WithAlpha(0.25f));
    // The gold line and the shade under it fill rows 64 to 72, inside the bottom border of 16, so
    // they keep their thickness when the bar grows taller.
    c.Fill(RoundedBox(-10, 64, 138, 68, 0), kGold);
    c.Fill(RoundedBox(-10, 68, 138, 72, 0), kInk.WithAlpha(0.45f));
    return {"", std::move(c), Border{8, 16, 8, 16}};
}

KitPicture MenuBar() {
    KitCanvas c(128, 112);
    // The shape reaches y 120 on a canvas 112 high, so its bottom edge is cut off and the bar
    // looks as if it went on below.
    Shape outer = RoundedBox4(0, 4, 128, 120, 24, 24, 0, 0);
    // The shadow moves up here, not down: the top is the edge that shows.
    c.Fill(Offset(outer, 0, -3), kInk.WithAlpha(0.3f), 4.0f);
    c.Fill(outer, kCreamRim);
    Shape body = RoundedBox4(0, 8, 128, 120, 20, 20, 0, 0);
    c.Fill(body, VerticalGradient(kCream, kCreamDeep, 8, 112));
    c.Fill(Intersect(Rim(body, 2.0f), RoundedBox(0, 0, 128, 20, 0)), kWhite.WithAlpha(0.7f));
    return {"", std::move(c), Border{28, 8, 28, 32}};
}

KitPicture GaugeFrame() {
    KitCanvas c(96, 28);
    Shape outer = RoundedBox(1, 1, 95, 27, 13);
    c.Fill(outer, kInk);
    // Darker at the top than at the bottom, the reverse of the raised faces, so the trough looks
    // sunken; the light on its lower edge adds to that.
    c.Fill(Grow(outer, -2), VerticalGradient(kBrownDeep, kBrown, 3, 25));
    c.Fill(Intersect(Rim(outer, 1.0f), RoundedBox(0, 14, 96, 28, 0)), kWhite.WithAlpha(0.35f));
    return {"", std::move(c), Border{14, 13, 14, 13}};
}

KitPicture GaugeFill(const Tone& tone) {
    KitCanvas c(96, 28);
    // These are the bounds of the frame's trough, 1 + 2 = 3 pixels in from each side. Canvas size
    // and borders equal the frame's as well, so a fill laid over a frame of the same size lines
    // up. Change both together.
    Shape body = RoundedBox(3, 3, 93, 25, 11);
    c.Fill(body, VerticalGradient(tone.top, tone.bottom, 3, 25));
    c.Fill(Intersect(body, RoundedBox(0, 0, 96, 12, 0)), kWhite.WithAlpha(0.3f));
    return {"", std::move(c), Border{14, 13, 14, 13}};
}

KitPicture BadgeRed() {
    KitCanvas c(44, 44);
    c.Fill(Offset(Circle({22, 22}, 19), 0, 1.5f), kInk.WithAlpha(0.35f), 2.0f);
    c.Fill(Circle({22, 21}, 19), kWhite);
    // Radius 16 on a white disc of 19 leaves a white ring 3 pixels wide. The gradient runs over
    // exactly the body's height, 21 - 16 = 5 to 21 + 16 = 37.
    Shape body = Circle({22, 21}, 16);
    c.Fill(body, VerticalGradient(kRed.top, kRed.bottom, 5, 37));
    c.Fill(Intersect(body, Ellipse({22, 13}, 11, 7)), kWhite.WithAlpha(0.35f));
    return {"", std::move(c), std::nullopt};
}

// A cleared mark: a white tick on a green disc, read as "done" where the red badge reads as an
// alert.
KitPicture Check() {
    KitCanvas c(44, 44);
    c.Fill(Offset(Circle({22, 22}, 19), 0, 1.5f), kInk.WithAlpha(0.35f), 2.0f);
    c.Fill(Circle({22, 21}, 19), kWhite);
    Shape body = Circle({22, 21}, 16);
    c.Fill(body, VerticalGradient(kGreen.top, kGreen.bottom, 5, 37));
    Shape tick = Polyline({{13, 21}, {19.5f, 28}, {31, 14}}, 3.2f);
    // A dark green copy, 1.4 larger, goes under the white tick and becomes its outline.
    c.Fill(Grow(tick, 1.4f), kGreen.rim);
    c.Fill(tick, kWhite);
    return {"", std::move(c), std::nullopt};
}

KitPicture NewMark() {
    KitCanvas c(80, 40);
    Shape outer = RoundedBox(2, 2, 78, 36, 16);
    c.Fill(Offset(outer, 0, 2), kInk.WithAlpha(0.35f), 2.0f);
    c.Fill(outer, kWhite);
    Shape body = RoundedBox(5, 5, 75, 33, 13);
    c.Fill(body, VerticalGradient(Color::Hex("#FFD23A"), kOrange.bottom, 5, 33));
    // "NEW" in strokes.
    float w = 2.6f;
    // The strokes are joined into one shape before growing, so the outline runs around whole
    // letters and doesn't cut across the places where strokes meet. The E is a bracket plus a
    // middle bar at y 19, halfway between 11 and 27.
    Shape letters = Union({Polyline({{17, 27}, {17, 11}, {29, 27}, {29, 11}}, w),
                           Polyline({{47, 11}, {36, 11}, {36, 27}, {47, 27}}, w),
                           Capsule({36, 19}, {45, 19}, w),
                           Polyline({{52, 11}, {56, 27}, {60, 16}, {64, 27}, {68, 11}}, w)});
    c.Fill(Grow(letters, 1.6f), kOrange.rim);
    c.Fill(letters, kWhite);
    return {"", std::move(c), std::nullopt};
}

KitPicture RarityFrame(int rarity) {
    static const Color kColors[] = {Color::Hex("#A3AAB2"), Color::Hex("#5FBF6A"),
                                    Color::Hex("#4A9FE8"), Color::Hex("#B46CE8"),
                                    Color::Hex("#FFC83A")};
    // Rarity must be 1 to 5, as it indexes the colours directly: 1 takes the first, grey, and 5
    // the last, gold. Makers passes just these values.
    Color main = kColors[rarity - 1];
    KitCanvas c(128, 128);
    Shape outer = RoundedBox(2, 2, 126, 126, 18);
    Shape ring = Rim(outer, 10);
    // Only bands are filled, so the middle stays transparent and an icon painted below shows
    // through. The ink band is the wider of the two and leaves an outline around the colour.
    c.Fill(Rim(Grow(outer, 0), 12), kInk.WithAlpha(0.8f));
    c.Fill(Rim(Grow(outer, -1.5f), 9),
           VerticalGradient(main.Lighter(0.45f), main.Darker(0.2f), 2, 126));
    c.Fill(Intersect(Rim(Grow(outer, -1.5f), 2), RoundedBox(0, 0, 128, 40, 0)),
           kWhite.WithAlpha(0.6f));
    (void)ring;
    // Corner ornaments grow with the rarity: none, dots, gems, stars.
    const Vec2 corners[] = {{12, 12}, {116, 12}, {116, 116}, {12, 116}};
    for (Vec2 at : corners) {
        // Tested from the highest down. Rarities 3 and 4 share the gem and differ in colour alone;
        // rarity 1 matches no branch and keeps plain corners.
        if (rarity >= 5) {
            Shape star = Star(at, 11, 5, 5);
            c.Fill(Grow(star, 1.5f), kInk);
            c.Fill(star, Color::Hex("#FFF4B0"));
        } else if (rarity >= 3) {
            Shape gem =
                Polygon({{at.x, at.y - 8}, {at.x + 8, at.y}, {at.x, at.y + 8}, {at.x - 8, at.y}});
            c.Fill(Grow(gem, 1.5f), kInk);
            c.Fill(gem, main.Lighter(0.6f));
        } else if (rarity == 2) {
            c.Fill(Circle(at, 4.5f), kInk);
            c.Fill(Circle(at, 3), main.Lighter(0.6f));
        }
    }
    return {"", std::move(c), Border{24, 24, 24, 24}};
}

KitPicture Icon(const std::string& glyph) {
    KitCanvas c(96, 96);
    // An 88-pixel glyph leaves 4 pixels at each side, 3 above and 5 below, so the outline and the
    // shadow have room. PaintItemIcon scales these same numbers for gems.
    DrawGlyph(c, MenuGlyph(glyph), 4, 3, 88);
    return {"", std::move(c), std::nullopt};
}

// One element of a backdrop. Lists of these are painted in order, later over earlier, and softness
// goes to Fill as its third argument.
struct SoftShape {
    Shape shape;
    Color color;
    float softness;
};

KitPicture Background(Color top, Color bottom, std::vector<SoftShape> shapes) {
    KitCanvas c(kBackgroundWidth, kBackgroundHeight);
    c.Flood(VerticalGradient(top, bottom, 0, kBackgroundHeight));
    for (const auto& s : shapes) c.Fill(s.shape, s.color, s.softness);
    // A light vignette keeps the middle brightest.
    c.Flood(RadialGradient(Color{0, 0, 0, 0}, kInk.WithAlpha(0.22f), {568, 320}, 760));
    return {"", std::move(c), std::nullopt};
}

std::vector<SoftShape> Bokeh(Color color, unsigned seed, int count) {
    std::vector<SoftShape> out;
    // The generator's whole state. Each circle takes four draws, in the order x, y, radius,
    // opacity; an extra draw or another order changes every circle after it.
    unsigned v = seed;
    auto next = [&v] {
        // A linear congruential step that relies on unsigned wraparound. The low bits of such a
        // generator repeat quickly, so 8 are dropped; the result runs from 0 to 0.9999.
        v = v * 1103515245u + 12345u;
        return static_cast<float>((v >> 8) % 10000) / 10000.0f;
    };
    for (int i = 0; i < count; ++i) {
        float x = next() * kBackgroundWidth, y = next() * kBackgroundHeight;
        float r = 30 + next() * 90;
        out.push_back({Circle({x, y}, r), color.WithAlpha(0.10f + next() * 0.12f), 18});
    }
    return out;
}

std::vector<SoftShape> Hills(Color near, Color far, float horizon) {
    // The tops follow from centre minus radius: the far hills peak 50 and 40 pixels above horizon,
    // the near one 40 below it. For horizon 430 that is 380, 390 and 470. The near hill comes last
    // so that it covers the feet of the others.
    return {{Ellipse({260, horizon + 150}, 520, 200), far, 6},
            {Ellipse({900, horizon + 170}, 560, 210), far.Darker(0.06f), 6},
            {Ellipse({560, horizon + 300}, 900, 260), near, 6}};
}

std::vector<SoftShape> Clouds(float y) {
    std::vector<SoftShape> out;
    // Each pair is a cloud's x and its scale. A scale applies to the offsets as well as the radii,
    // so a cloud keeps its form; its highest puff reaches 70 * s above y.
    for (auto [x, s] : {std::pair{180.0f, 1.0f}, {620.0f, 0.8f}, {980.0f, 1.1f}}) {
        Shape cloud =
            Union({Ellipse({x, y}, 90 * s, 34 * s), Circle({x - 30 * s, y - 18 * s}, 36 * s),
                   Circle({x + 28 * s, y - 26 * s}, 44 * s)});
        out.push_back({cloud, kWhite.WithAlpha(0.75f), 10});
    }
    return out;
}

// The second list lands on top of the first, so nested calls read from back to front. Both lists
// are taken by value and can be moved from freely.
std::vector<SoftShape> Join(std::vector<SoftShape> a, std::vector<SoftShape> b) {
    for (auto& s : b) a.push_back(std::move(s));
    return a;
}

std::vector<SoftShape> Stripes(Color color) {
    std::vector<SoftShape> out;
    // A stripe moves 400 pixels left on its way down, so the lower right corner is filled by
    // stripes that start beyond the right edge: i = 12 starts at x = 1440 and ends at 1040. The
    // slanted shape assumes the background's height of 640.
    for (int i = -4; i < 14; ++i) {
        float x = static_cast<float>(i) * 120;
        out.push_back(
            {Polygon({{x, 0}, {x + 50, 0}, {x + 50 - 400, 640}, {x - 400, 640}}), color, 2});
    }
    return out;
}

std::vector<SoftShape> Sparkles(unsigned seed, int count) {
    std::vector<SoftShape> out;
    unsigned v = seed;
    auto next = [&v] {
        v = v * 1103515245u + 12345u;
        return static_cast<float>((v >> 8) % 10000) / 10000.0f;
    };
    for (int i = 0; i < count; ++i) {
        // Separate declarators are evaluated left to right, so the draws have a fixed order: x, y,
        // then a radius from 6 to just under 20. Opacity is the fourth draw.
        float x = next() * kBackgroundWidth, y = next() * kBackgroundHeight, r = 6 + next() * 14;
        out.push_back({Star({x, y}, r, r * 0.3f, 4), kWhite.WithAlpha(0.5f + next() * 0.4f), 1.5f});
    }
    return out;
}

// The families here have to match the list in Makers. A name added there alone would appear in
// KitNames but throw once it is painted.
KitPicture BackgroundOf(const std::string& family) {
    if (family == "title")
        return Background(
            Color::Hex("#7CC8F2"), Color::Hex("#FFF3D6"),
            Join(Join({{Circle({840, 170}, 140), Color::Hex("#FFF8D0").WithAlpha(0.6f), 90}},
                      Clouds(150)),
                 Hills(Color::Hex("#8FD36A"), Color::Hex("#B9E59A"), 430)));
    if (family == "home")
        return Background(Color::Hex("#FFD8A8"), Color::Hex("#FFF3D6"), Bokeh(kWhite, 11, 18));
    if (family == "quest")
        return Background(
            Color::Hex("#6FC7B0"), Color::Hex("#E8F6D8"),
            Join(Clouds(120), Hills(Color::Hex("#6DBF58"), Color::Hex("#A4DB86"), 380)));
    if (family == "unit")
        return Background(Color::Hex("#A7C4F2"), Color::Hex("#E9E2FA"),
                          Join(Stripes(kWhite.WithAlpha(0.12f)), Bokeh(kWhite, 23, 10)));
    if (family == "gacha")
        return Background(
            Color::Hex("#3A1F6E"), Color::Hex("#B0479E"),
            Join({{Circle({568, 330}, 220), Color::Hex("#FFD8FF").WithAlpha(0.45f), 160}},
                 Sparkles(7, 40)));
    if (family == "shop")
        return Background(
            Color::Hex("#FFC46B"), Color::Hex("#FFF0C8"),
            Join(Stripes(kWhite.WithAlpha(0.15f)), Bokeh(Color::Hex("#FFFFFF"), 5, 12)));
    // The small disc and the wide, faint halo share a centre and together make one glowing light.
    if (family == "story")
        return Background(
            Color::Hex("#2B2F5E"), Color::Hex("#F49A7A"),
            Join({{Circle({880, 150}, 60), Color::Hex("#FFF4D0").WithAlpha(0.9f), 3},
                  {Circle({880, 150}, 130), Color::Hex("#FFF4D0").WithAlpha(0.2f), 60}},
                 Sparkles(3, 20)));
    // The ground strip reaches past the left, right and bottom edges, so its blurred border shows
    // only along the top, at y 470, where it meets the hills.
    if (family == "battle")
        return Background(
            Color::Hex("#8ED0F5"), Color::Hex("#D8F0FF"),
            Join(Clouds(110),
                 Join(Hills(Color::Hex("#7CC25E"), Color::Hex("#AEDB8E"), 300),
                      {{RoundedBox(-20, 470, 1156, 700, 0), Color::Hex("#C9A46B"), 8}})));
    if (family == "menu")
        return Background(Color::Hex("#F5DFB4"), Color::Hex("#FFF8E8"),
                          Stripes(Color::Hex("#FFFFFF").WithAlpha(0.25f)));
    throw std::invalid_argument("no background family " + family);
}

KitPicture MessageWindow() {
    KitCanvas c(320, 160);
    Shape outer = RoundedBox(3, 3, 317, 157, 24);
    c.Fill(outer, Color::Hex("#E8D9B0"));
    Shape body = Grow(outer, -3);
    c.Fill(body, VerticalGradient(Color::Hex("#2A3358").WithAlpha(0.9f),
                                  Color::Hex("#151A33").WithAlpha(0.92f), 6, 154));
    c.Fill(Rim(Grow(outer, -8), 1.5f), Color::Hex("#E8D9B0").WithAlpha(0.45f));
    return {"", std::move(c), Border{40, 40, 40, 40}};
}

KitPicture NamePlate() {
    KitCanvas c(200, 56);
    // The face ends at 52 of 56 rows, which leaves space for the shadow PaintFace drops 3 pixels
    // lower.
    PaintFace(c, 2, 2, 198, 52, 16, kOrange, 3);
    return {"", std::move(c), Border{24, 22, 24, 20}};
}

KitPicture Arrow(bool left) {
    KitCanvas c(64, 80);
    std::vector<Vec2> pts = {{46, 14}, {46, 66}, {16, 40}};
    // Mirrors the points, not the finished picture: the tip moves from x = 16 to 48. The shadow
    // and the gradient are added afterwards and run downward for both arrows.
    if (!left)
        for (auto& p : pts) p.x = 64 - p.x;
    Shape tri = Grow(Polygon(pts), 4);
    c.Fill(Offset(Grow(tri, 3), 0, 2.5f), kInk.WithAlpha(0.35f), 3);
    c.Fill(Grow(tri, 3), kInk);
    c.Fill(tri, VerticalGradient(kOrange.top, kOrange.bottom, 10, 70));
    return {"", std::move(c), std::nullopt};
}

KitPicture White() {
    KitCanvas c(4, 4);
    // One colour throughout, so it can be stretched to any size without showing it.
    c.Flood(Solid(kWhite));
    return {"", std::move(c), Border{1, 1, 1, 1}};
}

KitPicture WhiteCircle() {
    KitCanvas c(64, 64);
    c.Fill(Circle({32, 32}, 31), kWhite);
    return {"", std::move(c), std::nullopt};
}

KitPicture Missing() {
    KitCanvas c(64, 64);
    c.Flood([](float x, float y) {
        // Squares of 8 pixels: at (10, 3) the sum is 1 + 0, odd, so magenta. PaintKit doesn't fall
        // back to this picture for an unknown name; it has to be asked for by name.
        bool odd = (static_cast<int>(x) / 8 + static_cast<int>(y) / 8) % 2;
        return odd ? Color::Hex("#FF00FF") : Color::Hex("#000000");
    });
    return {"", std::move(c), std::nullopt};
}

using Maker = std::function<KitPicture()>;

const std::vector<std::pair<std::string, Maker>>& Makers() {
    // Built once, on the first call, and kept for the whole run. A vector is used because its
    // order is the order KitNames hands out. Building the table paints nothing; a picture is made
    // when its function is called.
    static const std::vector<std::pair<std::string, Maker>> makers = [] {
        std::vector<std::pair<std::string, Maker>> m{
            {"panel_window", PanelWindow},
            {"panel_dark", PanelDark},
            {"panel_light", PanelLight},
            {"button_orange", [] { return Button(kOrange); }},
            {"button_blue", [] { return Button(kBlue); }},
            {"button_grey", [] { return Button(kGrey); }},
            {"button_green", [] { return Button(kGreen); }},
            {"button_red", [] { return Button(kRed); }},
            {"button_round", ButtonRound},
            {"tab_on", [] { return Tab(true); }},
            {"tab_off", [] { return Tab(false); }},
            {"header_bar", HeaderBar},
            {"menu_bar", MenuBar},
            {"gauge_frame", GaugeFrame},
            {"gauge_fill_green", [] { return GaugeFill(kGreen); }},
            {"gauge_fill_blue", [] { return GaugeFill(kBlue); }},
            {"gauge_fill_orange", [] { return GaugeFill(kOrange); }},
            {"gauge_fill_red", [] { return GaugeFill(kRed); }},
            {"badge_red", BadgeRed},
            {"new_mark", NewMark},
            {"check", Check},
        };
        // The number is captured by value because the function runs long after the loop has ended;
        // a reference would dangle. The glyph and background names below are copied for the same
        // reason.
        for (int r = 1; r <= 5; ++r)
            m.push_back({"frame_rarity_" + std::to_string(r), [r] { return RarityFrame(r); }});
        for (const auto& g : MenuGlyphNames()) m.push_back({"icon_" + g, [g] { return Icon(g); }});
        for (const char* family :
             {"title", "home", "quest", "unit", "gacha", "shop", "story", "battle", "menu"}) {
            std::string f = family;
            m.push_back({"bg_" + f, [f] { return BackgroundOf(f); }});
        }
        m.push_back({"message_window", MessageWindow});
        m.push_back({"name_plate", NamePlate});
        m.push_back({"arrow_left", [] { return Arrow(true); }});
        m.push_back({"arrow_right", [] { return Arrow(false); }});
        m.push_back({"white", White});
        m.push_back({"circle", WhiteCircle});
        m.push_back({"missing", Missing});
        return m;
    }();
    return makers;
}

}  // namespace

const std::vector<std::string>& KitNames() {
    // Copied from the table on the first call; the returned reference stays valid afterwards.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, maker] : Makers()) out.push_back(name);
        return out;
    }();
    return names;
}

KitPicture PaintKit(const std::string& name) {
    for (const auto& [n, maker] : Makers())
        if (n == name) {
            KitPicture picture = maker();
            // The name is set without "Kit/", exactly as it was asked for, such as
            // "frame_rarity_3".
            picture.name = name;
            return picture;
        }
    throw std::invalid_argument("no kit picture named " + name);
}

}  // namespace Kit
