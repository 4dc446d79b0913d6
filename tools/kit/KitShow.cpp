/*
 * Paints the large show pictures by stacking fills on a canvas: a later fill covers an earlier
 * one, so the order of the calls is the depth of the parts. The painters hand back a KitPicture of
 * name, finished canvas and optional border, and share no state. Whatever differs by id, such as
 * hue, star points or scatter, is computed from the id alone, so a rerun paints the same picture.
 * Unit figures are put together from the parts of StandPictures(), found by name; the rest is
 * drawn here.
 */
#include "tools/kit/KitShow.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tools/kit/KitGlyphs.h"
#include "tools/kit/KitIcons.h"
#include "tools/kit/KitPalette.h"
#include "tools/kit/KitStands.h"

namespace Kit {
namespace {

using namespace Palette;

constexpr float kPi = 3.14159265f;

// Steps round the colour wheel by the golden ratio, so neighbouring ids get hues far apart: 1
// gives 0.618, 2 gives 0.236, 3 gives 0.854. Taking off the floor keeps a negative id in range
// too: -1 gives 0.382. The product stays in double because a float would lose much of the fraction
// for six-digit ids.
float Hue(std::int64_t id) {
    const double v = static_cast<double>(id) * 0.6180339887;
    return static_cast<float>(v - std::floor(v));
}

// A ribbon with forked tails; the middle stretches (nine-slice border 96 left and right).
KitPicture Ribbon(const std::string& name, const Tone& tone) {
    KitCanvas c(640, 160);
    const Shape tails = Union({Polygon({{4, 44}, {110, 44}, {110, 140}, {4, 140}, {40, 92}}),
                               Polygon({{636, 44}, {530, 44}, {530, 140}, {636, 140}, {600, 92}})});
    // The same shape grown by 4 goes down in ink first; the fill on top leaves a 4-pixel outline.
    // The band below repeats this and must come after the tails, since it hides their inner ends
    // from x = 60 on.
    c.Fill(Grow(tails, 4), kInk);
    c.Fill(tails, VerticalGradient(tone.rim.Lighter(0.1f), tone.rim.Darker(0.25f), 44, 140));
    const Shape band = RoundedBox(60, 24, 580, 124, 10);
    c.Fill(Grow(band, 4), kInk);
    c.Fill(band, VerticalGradient(tone.top, tone.bottom, 24, 124));
    c.Fill(RoundedBox(60, 24, 580, 58, 10), kWhite.WithAlpha(0.22f));
    c.Fill(RoundedBox(70, 34, 570, 38, 2), kGold);
    c.Fill(RoundedBox(70, 110, 570, 114, 2), kGold);
    return {"Kit/" + name, std::move(c), std::array<int, 4>{112, 0, 112, 0}};
}

// Light rays from the centre, white so a layout tints them; the rainbow one has a colour per ray.
KitPicture Burst(bool rainbow) {
    KitCanvas c(512, 512);
    constexpr int kRays = 18;
    // Rays start 2π/18 = 0.349 radians apart and are 2 × 0.09 = 0.18 wide, so a gap of about the
    // same width stays between them. A larger w or more rays closes the gaps.
    for (int i = 0; i < kRays; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kRays;
        const float w = 0.09f;
        const Color ray = rainbow ? FromHsv(static_cast<float>(i) / kRays, 0.55f, 1.0f) : kWhite;
        c.Fill(Polygon({{256, 256},
                        {256 + 250 * std::cos(a - w), 256 + 250 * std::sin(a - w)},
                        {256 + 250 * std::cos(a + w), 256 + 250 * std::sin(a + w)}}),
               RadialGradient(ray.WithAlpha(0.95f), ray.WithAlpha(0), {256, 256}, 250), 2);
    }
    // The glow goes on last to cover the point where all the rays meet.
    c.Fill(Circle({256, 256}, 120),
           RadialGradient(kWhite.WithAlpha(0.9f), kWhite.WithAlpha(0), {256, 256}, 120), 2);
    return {rainbow ? "Kit/show_burst_rainbow" : "Kit/show_burst", std::move(c), std::nullopt};
}

// A summoning circle: rings, a twelve-point star and marks round the rim.
KitPicture MagicRing() {
    KitCanvas c(512, 512);
    const Vec2 o{256, 256};
    const Color line = kWhite;
    c.Fill(Rim(Circle(o, 246), 7), line);
    c.Fill(Rim(Circle(o, 222), 3), line.WithAlpha(0.8f));
    c.Fill(Rim(Circle(o, 150), 4), line);
    // The star's radii are those of the rings at 222 and 150, so it fills the space between them;
    // change them together.
    c.Fill(Rim(Star(o, 222, 150, 12), 3), line.WithAlpha(0.9f));
    c.Fill(Rim(Star(o, 150, 70, 6, kPi / 6), 3), line.WithAlpha(0.8f));
    for (int i = 0; i < 12; ++i) {
        // The marks sit at radius 234, midway between the rings at 246 and 222, and start half a
        // step round, at 15, 45, 75 degrees and so on.
        const float a = 2 * kPi * static_cast<float>(i) / 12 + kPi / 12;
        c.Fill(Circle({o.x + 234 * std::cos(a), o.y + 234 * std::sin(a)}, 7), line);
    }
    c.Fill(Circle(o, 60), RadialGradient(line.WithAlpha(0.7f), line.WithAlpha(0), o, 60));
    return {"Kit/show_ring", std::move(c), std::nullopt};
}

// One half of the summoning gate; the right half is the left one mirrored.
KitPicture DoorHalf(bool right) {
    // Both halves are painted as the left one, with the meeting edge at x = 300, the canvas's
    // right border. The leaf runs right up to it, so the ink outline on that side falls outside
    // and draws no line between the closed doors. The crest is centred on the same edge, so each
    // half carries half of it.
    constexpr int kW = 300, kH = 600;
    KitCanvas half(kW, kH);
    const Shape leaf = RoundedBox4(6, 6, kW, kH - 6.0f, 140, 0, 0, 0);
    half.Fill(Grow(leaf, 2), kInk);
    half.Fill(leaf, VerticalGradient(Color::Hex("#5E3FA8"), Color::Hex("#2A1A55"), 0, kH));
    half.Fill(Rim(RoundedBox4(24, 24, kW - 14.0f, kH - 24.0f, 122, 0, 0, 0), 6), kGold);
    for (float y : {200.0f, 330.0f, 460.0f})
        half.Fill(RoundedBox(60, y, kW - 40.0f, y + 90, 12), Color::Hex("#7B5CC8").WithAlpha(0.6f));
    // Half of the crest at the meeting edge.
    half.Fill(Circle({kW, 300}, 70), RadialGradient(kGold.Lighter(0.5f), kGold, {kW, 280}, 70));
    half.Fill(Rim(Circle({kW, 300}, 70), 5), kInk.WithAlpha(0.8f));
    half.Fill(Star({kW, 300}, 44, 18, 8), kWhite.WithAlpha(0.9f));
    if (!right) return {"Kit/show_door_left", std::move(half), std::nullopt};
    // A second canvas is needed: mirroring in place would overwrite pixels not yet read. Column x
    // lands on 299 - x, so the meeting edge at 299 moves to 0.
    KitCanvas mirrored(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) mirrored.Set(kW - 1 - x, y, half.At(x, y));
    return {"Kit/show_door_right", std::move(mirrored), std::nullopt};
}

// A crystal orb in light greys: a tint gives it its rarity's colour.
KitPicture Orb() {
    KitCanvas c(256, 256);
    const Vec2 o{128, 128};
    c.Fill(Circle(o, 124), RadialGradient(kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0), o, 124));
    c.Fill(Circle(o, 92), kInk.WithAlpha(0.6f), 2);
    c.Fill(Circle(o, 88), RadialGradient(kWhite, Color::Hex("#B8B8C8"), {104, 96}, 110));
    // The three facets share the edges from (128, 200) to (86, 110) and to (170, 110); move a
    // shared corner in each of them or a gap opens.
    c.Fill(Polygon({{128, 48}, {170, 110}, {128, 200}, {86, 110}}), kWhite.WithAlpha(0.45f));
    c.Fill(Polygon({{86, 110}, {128, 200}, {60, 150}}), Color::Hex("#9090A8").WithAlpha(0.35f));
    c.Fill(Polygon({{170, 110}, {196, 150}, {128, 200}}), Color::Hex("#A0A0B8").WithAlpha(0.3f));
    c.Fill(Ellipse({100, 84}, 22, 14), kWhite.WithAlpha(0.9f), 4);
    return {"Kit/show_orb", std::move(c), std::nullopt};
}

// A thin four-pointed star over a round glow; radii 46 and 44 keep both inside the 96-pixel square
// around (48, 48).
KitPicture Sparkle() {
    KitCanvas c(96, 96);
    c.Fill(Circle({48, 48}, 44),
           RadialGradient(kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0), {48, 48}, 44));
    c.Fill(Star({48, 48}, 46, 6, 4), kWhite, 1.5f);
    return {"Kit/show_sparkle", std::move(c), std::nullopt};
}

// The dark ground of the draw's stage: a glow at the centre, vignette at the edges.
KitPicture Stage() {
    KitCanvas c(1136, 640);
    // The farthest corners lie about 662 from the glow's centre, so a radius of 680 lets the
    // darkening run all the way into them.
    c.Flood(RadialGradient(Color::Hex("#6A5AA8"), Color::Hex("#0E0A24"), {568, 300}, 680));
    c.Fill(Ellipse({568, 560}, 460, 70),
           RadialGradient(Color::Hex("#A898FF").WithAlpha(0.35f),
                          Color::Hex("#A898FF").WithAlpha(0), {568, 560}, 460));
    // A fixed seed and unsigned arithmetic, which wraps by definition, put the 90 stars in the
    // same places on every run; the first x is 740. The radius of 1 to 3 comes from the same draw
    // as y.
    std::uint32_t seed = 7;
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>(seed % 1136);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>(seed % 640);
        const float r = 1.0f + static_cast<float>(seed % 3);
        c.Fill(Circle({x, y}, r), kWhite.WithAlpha(0.55f), 1.5f);
    }
    return {"Kit/show_stage", std::move(c), std::nullopt};
}

// A creature standing on its hind legs: ears, big eyes, a curled tail.
void Creature(KitCanvas& c, std::int64_t id) {
    // Parts go from back to front: tail, body, feet, ears or horns, head, face. Each inked part
    // lays its outline over what is already there, so moving a call changes which part seems
    // nearer.
    const Color fur = FromHsv(Hue(id), 0.55f, 0.9f);
    const Color belly = fur.Lighter(0.55f);
    auto inked = [&c](const Shape& shape, Color color) {
        c.Fill(Grow(shape, 3), kInk);
        c.Fill(shape, color);
    };
    inked(Polyline({{230, 470}, {292, 420}, {286, 330}, {250, 300}}, 18), fur);
    inked(Ellipse({160, 420}, 110, 120), fur);
    c.Fill(Ellipse({160, 440}, 66, 82), belly);
    inked(Ellipse({100, 536}, 44, 20), fur);
    inked(Ellipse({220, 536}, 44, 20), fur);
    // Even ids get horns, odd ids ears in the fur's colour.
    const bool horns = id % 2 == 0;
    for (float side : {-1.0f, 1.0f}) {
        // The side mirrors the pair about x = 160: the bases centre on 90 and 230, and the tips
        // lean outwards, for horns to 60 and 260.
        const float x = 160 + side * 70;
        if (horns)
            inked(Polygon({{x - 18, 150}, {x + side * 30, 40}, {x + 18, 150}}), kCreamDeep);
        else
            inked(Polygon({{x - 34, 170}, {x + side * 20, 60}, {x + 34, 170}}), fur);
    }
    // Drawn after the ears or horns so that the head overlaps their bases.
    inked(Ellipse({160, 220}, 120, 100), fur);
    c.Fill(Ellipse({160, 250}, 70, 48), belly);
    for (float x : {118.0f, 202.0f}) {
        c.Fill(Ellipse({x, 206}, 22, 28), kInk);
        c.Fill(Circle({x - 7, 196}, 8), kWhite);
    }
    c.Fill(Polyline({{140, 262}, {160, 274}, {180, 262}}, 3.5f), kInk);
    c.Fill(Ellipse({92, 246}, 14, 7), Color::Hex("#F7A79A").WithAlpha(0.7f), 4);
    c.Fill(Ellipse({228, 246}, 14, 7), Color::Hex("#F7A79A").WithAlpha(0.7f), 4);
}

// An artifact floating over a glow and a shadow.
void Artifact(KitCanvas& c, std::int64_t id) {
    const Color glow = FromHsv(Hue(id), 0.5f, 1.0f);
    c.Fill(Circle({160, 250}, 150),
           RadialGradient(glow.WithAlpha(0.8f), glow.WithAlpha(0), {160, 250}, 150));
    c.Fill(Ellipse({160, 520}, 90, 18), kInk.WithAlpha(0.35f), 6);
    // Ids that differ by a multiple of the glyph count share a glyph; the hue still tells them
    // apart.
    const int glyph = static_cast<int>(id % ItemGlyphCount());
    // Half a turn of hue away from the glow, so the item stands out from it. The sum can pass 1,
    // as with id 1: 0.618 + 0.5 = 1.118.
    DrawGlyph(c, ItemGlyph(glyph, FromHsv(Hue(id) + 0.5f, 0.7f, 0.95f)), 20, 110, 280, 6);
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5;
        c.Fill(Star({160 + 140 * std::cos(a), 250 + 140 * std::sin(a)}, 14, 5, 4),
               kWhite.WithAlpha(0.9f), 1.5f);
    }
}

}  // namespace

// For "a/world.json" this reads "a/masters/Character.json". A file that cannot be opened, or one
// that holds no list, gives an empty map, but malformed JSON throws. Rows without an integer id
// are skipped, a missing typeId counts as 1 while text or null there throws, and of two rows with
// one id the later wins.
std::map<std::int64_t, int> CharacterTypes(const std::string& worldFile) {
    std::map<std::int64_t, int> types;
    std::ifstream in(std::filesystem::path(worldFile).parent_path() / "masters" / "Character.json");
    if (!in) return types;
    const auto rows = nlohmann::json::parse(in);
    if (!rows.is_array()) return types;
    for (const auto& row : rows)
        if (row.is_object() && row.contains("id") && row.at("id").is_number_integer())
            types[row.at("id").get<std::int64_t>()] = row.value("typeId", 1);
    return types;
}

// Every call paints the whole set anew and hands it over by value, so the caller may move the
// canvases out.
std::vector<KitPicture> ShowPictures() {
    std::vector<KitPicture> out;
    out.push_back(Ribbon("show_ribbon_start", kBlue));
    out.push_back(Ribbon("show_ribbon_win", kOrange));
    out.push_back(Ribbon("show_ribbon_lose", kGrey));
    out.push_back(Burst(false));
    out.push_back(Burst(true));
    out.push_back(MagicRing());
    out.push_back(DoorHalf(false));
    out.push_back(DoorHalf(true));
    out.push_back(Orb());
    out.push_back(Sparkle());
    out.push_back(Stage());
    return out;
}

// Types 2 and 3 return early with their own drawing; any other value, known or not, gets the unit
// figure.
KitPicture PaintCharacterFigure(std::int64_t id, int type) {
    char name[64];
    // Pads to six digits, 42 giving 000042; longer ids keep all their digits.
    std::snprintf(name, sizeof name, "Chara/chr_image_%06lld", static_cast<long long>(id));
    KitCanvas c(kFigureWidth, kFigureHeight);
    if (type == 2 || type == 3) {
        if (type == 2)
            Artifact(c, id);
        else
            Creature(c, id);
        return {name, std::move(c), std::nullopt};
    }
    // In C++ the remainder of a negative id is negative, so the count is added and the remainder
    // taken again. With five palettes, -3 would give -3, then 2, then 2.
    const int palette = static_cast<int>(((id % kStandPalettes) + kStandPalettes) % kStandPalettes);
    const std::string body = "Kit/stand_body_" + std::to_string(palette);
    // The body gets a pass of its own so that it lies under the face whatever the order of the
    // list. The names must match those built in KitStands.cpp: a part that is not found is left
    // out without an error.
    for (const KitPicture& part : StandPictures()) {
        if (part.name == body) c.Draw(part.canvas, 0, 0);
    }
    for (const KitPicture& part : StandPictures()) {
        if (part.name == "Kit/stand_eye_1") c.Draw(part.canvas, 80, 126);
        if (part.name == "Kit/stand_mouth_1") c.Draw(part.canvas, 128, 195);
    }
    // A crest on the chest in the character's own colour, so two of a palette differ.
    const Color crest = FromHsv(Hue(id), 0.7f, 0.95f);
    const Vec2 at{160, 372};
    c.Fill(Circle(at, 30), kInk);
    c.Fill(Circle(at, 26), RadialGradient(crest.Lighter(0.4f), crest, {152, 362}, 30));
    // For ids from zero up the star has 3 to 7 points: 100901 leaves 1, so 4 points.
    c.Fill(Star(at, 18, 8, 3 + static_cast<int>(id % 5)), kWhite.WithAlpha(0.9f));
    return {name, std::move(c), std::nullopt};
}

// The hue comes from id + 3, as in PaintGachaBackground, so a gacha's banner and page match;
// change both together.
KitPicture PaintGachaBanner(std::int64_t id) {
    constexpr int kW = 540, kH = 192;
    const float hue = Hue(id + 3);
    KitCanvas c(kW, kH);
    const Shape plate = RoundedBox(4, 4, kW - 4.0f, kH - 4.0f, 22);
    c.Fill(Grow(plate, 2), kInk);
    c.Fill(plate,
           VerticalGradient(FromHsv(hue, 0.55f, 0.95f), FromHsv(hue + 0.06f, 0.8f, 0.55f), 0, kH));
    // Rays from behind the emblem at the left end, then the emblem; the middle keeps calm for
    // the name written over it.
    std::vector<Shape> rays;
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 10;
        rays.push_back(Polygon({{48, 96},
                                {48 + 300 * std::cos(a - 0.1f), 96 + 300 * std::sin(a - 0.1f)},
                                {48 + 300 * std::cos(a + 0.1f), 96 + 300 * std::sin(a + 0.1f)}}));
    }
    // The rays reach 300 from (48, 96), well past the plate, so they are cut to its shape. Filling
    // them as one union lays the translucent white only once where they meet.
    c.Fill(Intersect(Union(std::move(rays)), plate),
           RadialGradient(kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0), {48, 96}, 300));
    c.Fill(Circle({48, 96}, 34), kInk);
    c.Fill(Circle({48, 96}, 31), RadialGradient(kGold.Lighter(0.5f), kGold, {40, 86}, 36));
    c.Fill(Star({48, 96}, 22, 9, 5 + static_cast<int>(id % 3)), kWhite);
    for (int i = 0; i < 7; ++i) {
        // Multiplying and wrapping scatters the stars without a random source, x within 220 to 519
        // and y within 24 to 163, clear of the emblem. For id 1 the first star is at (231, 31).
        const float x = 220 + static_cast<float>((i * 73 + id * 11) % 300);
        const float y = 24 + static_cast<float>((i * 41 + id * 7) % 140);
        c.Fill(Star({x, y}, 9, 3, 4), kWhite.WithAlpha(0.8f), 1.5f);
    }
    // Comes last so that the gold edge covers the ends of the rays.
    c.Fill(Rim(plate, 6), kGold);
    return {"gacha_banner_" + std::to_string(id), std::move(c), std::nullopt};
}

KitPicture PaintGachaBackground(std::int64_t id) {
    constexpr int kW = 1136, kH = 640;
    const float hue = Hue(id + 3);
    KitCanvas c(kW, kH);
    c.Flood(RadialGradient(FromHsv(hue, 0.45f, 0.85f), FromHsv(hue + 0.08f, 0.85f, 0.25f),
                           {700, 260}, 760));
    std::vector<Shape> rays;
    // At 900 the rays reach beyond the farthest corner, about 796 away, and their fill has faded
    // out by 700, so their blunt ends never show.
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 16;
        rays.push_back(
            Polygon({{700, 260},
                     {700 + 900 * std::cos(a - 0.07f), 260 + 900 * std::sin(a - 0.07f)},
                     {700 + 900 * std::cos(a + 0.07f), 260 + 900 * std::sin(a + 0.07f)}}));
    }
    c.Fill(Union(std::move(rays)),
           RadialGradient(kWhite.WithAlpha(0.22f), kWhite.WithAlpha(0), {700, 260}, 700));
    c.Fill(Rim(Circle({700, 260}, 230), 5), kWhite.WithAlpha(0.35f));
    c.Fill(Rim(Star({700, 260}, 226, 150, 10), 3), kWhite.WithAlpha(0.3f));
    c.Fill(Circle({700, 260}, 150),
           RadialGradient(kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0), {700, 260}, 150));
    for (int i = 0; i < 40; ++i) {
        // The same scatter over the whole page: id 1 starts at (37, 53), then (248, 180). Sizes
        // cycle through 7, 10 and 13.
        const float x = static_cast<float>((i * 211 + id * 37) % kW);
        const float y = static_cast<float>((i * 127 + id * 53) % kH);
        c.Fill(Star({x, y}, 7.0f + static_cast<float>(i % 3) * 3, 2.5f, 4), kWhite.WithAlpha(0.7f),
               1.5f);
    }
    return {"ga_bg_" + std::to_string(id), std::move(c), std::nullopt};
}

}  // namespace Kit
